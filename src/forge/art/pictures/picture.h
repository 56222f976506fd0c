#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace forge {

/// Side of the square in which pieces are drawn (SVG units).
inline constexpr int kPieceSize = 256;

/// The values of the `var(--name)` places in pieces: colours as "#RRGGBB", or texts.
using Palette = std::map<std::string, std::string, std::less<>>;

/// One piece, placed in a picture.
struct Layer {
    std::string piece;
    std::string transform;  ///< In SVG notation; empty for none.
    Palette palette;        ///< Overrides the picture's.
};

using Layers = std::vector<Layer>;

/// A stack of pieces, from the back to the front.
struct Picture {
    std::string path;  ///< Its resource path.
    Layers layers;
    Palette palette;
    int width = kPieceSize;
    int height = kPieceSize;
};

/// Reads "main=#FF4A1C label=TWO_WORDS". Throws ContentError for anything else.
Palette ParsePalette(std::string_view text);

/// Reads layers separated by ";", each "piece [x y scale [degrees]] [name=value ...]". The piece's
/// centre goes to x, y, and a negative scale mirrors it. Throws ContentError for anything else.
Layers ParseLayers(std::string_view text);

/// The transform that scales and turns a piece about its centre, and moves that centre to x, y.
std::string Placement(float x, float y, float scale, float degrees);

/// The entries of both palettes; those of `preferred` win.
Palette Merge(Palette preferred, const Palette& others);

}  // namespace forge
