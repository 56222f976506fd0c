#pragma once

#include <map>
#include <string>
#include <string_view>

#include "forge/art/pictures/picture.h"

namespace forge {

/// The drawings and gradients that pictures are composed of.
///
/// A piece is a child of a sheet's <svg> element that has an id. It may refer to the pieces of any
/// sheet, and to the palette as `var(--name)`, `var(--name-light)` or `var(--name-dark)`.
class DrawingLibrary {
public:
    /// Holds every sheet in content/art/pieces/.
    static DrawingLibrary Load();

    /// Throws ContentError if the sheet is malformed or repeats an id.
    void AddSheet(std::string_view svg, std::string_view file);

    /// A self-contained SVG Tiny document. Throws ContentError if a piece or a colour is missing.
    std::string Compose(const Picture& picture) const;

private:
    std::map<std::string, std::string, std::less<>> markupById;
};

}  // namespace forge
