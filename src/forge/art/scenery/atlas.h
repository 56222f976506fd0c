#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

class QImage;

namespace forge {

/// A part of the atlas in texture coordinates. The default one is plain white.
struct Tile {
    glm::vec2 low{0.015f, 0.985f};
    glm::vec2 high{0.015f, 0.985f};

    /// The tile's middle row, for long marks: it does not blur with distance along them.
    Tile Stretched() const
    {
        const float middle = (low.y + high.y) / 2;
        return {{low.x, middle}, {high.x, middle}};
    }
};

// clang-format off
enum class Picture {
    Halo, Line, Rubber, Shaft, Disc, Checker, Hazard, Chevron, Cracks, Truss, Fence,
    Concrete, Corrugated, Brick, Rock, Offices, Flats, Ribbons, Curtain, Shops, Glazing,
    ContainerSide, ContainerDoor, Drawers, ToolWall, Screen, Poster,
    Palm, Tree, Bush, Crowd,
};
// clang-format on

/// The one texture that all scenery shares, so that a whole stretch of a map is one draw call.
/// Pictures and words are painted into it when first asked for.
class Atlas {
public:
    Atlas();
    ~Atlas();

    Tile Get(Picture picture);
    /// White lettering that fills a tile four times as wide as high.
    Tile Words(std::string_view text, bool large = false);
    /// White letters one below the other, in a tile four times as high as wide.
    Tile Column(std::string_view text);

    float Opacity(glm::vec2 uv) const;
    /// With colours already multiplied by opacity.
    const QImage& Image() const;

private:
    struct Sheet;
    std::unique_ptr<Sheet> sheet;
};

}  // namespace forge
