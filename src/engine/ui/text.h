#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "engine/scene/object.h"

namespace ui {

/// Anything with a `text`: a label of any style, an Amount, a Badge, a ValueRow or a button.
class Text : public engine::Object {
public:
    using Object::Object;

    /// Shows the game's own text, which may hold rich-text tags (see rich_text.h).
    void SetText(std::string_view richText) const;
    /// Shows what a player wrote, exactly as it was written.
    void SetLiteral(std::string_view text) const;
    /// What was last set, tags included.
    std::string GetText() const;

    void SetColor(base::Color color) const;
    base::Color GetColor() const;
    /// A family with an optional weight: "Inter", "Roboto Condensed Bold".
    void SetFont(std::string_view name) const;

    /// The width that the whole text needs.
    float PreferredWidth() const;

private:
    void Show(std::string_view source, std::string_view shown, bool styled) const;
};

}  // namespace ui
