#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include <glm/mat4x4.hpp>

#include "forge/art/scenery/atlas.h"
#include "forge/art/scenery/dice.h"
#include "forge/art/sky/linear_color.h"

namespace forge {

using glm::vec2;
using glm::vec3;

/// Each layer is one mesh, drawn with one material.
enum class Layer { Ground, Solid, Cutout, Overlay, Glow, Reflection };
inline constexpr std::array kLayerNames{"ground",  "solid", "cutout",
                                        "overlay", "glow",  "reflection"};

/// When a thing is drawn: from any distance, or within the camera's range from a quality upward.
enum class Detail { Landmark, Always, Low, Medium, High };

/// What a face looks like.
struct Surface {
    vec3 color{1};  ///< Linear.
    Tile tile{};
    vec2 repeat{0};  ///< Metres that one copy of the tile covers; 0 stretches it over the face.
    Layer layer = Layer::Solid;
    bool selfLit = false;
    float opacity = 1;     ///< On the overlay layer.
    float reflection = 0;  ///< How strongly it shows in a wet or polished floor.

    Surface With(Tile picture, vec2 metres = {}) const;
    Surface On(Layer other, float share = 1) const;
    Surface Reflected(float strength) const;
};

/// A surface that takes the baked light.
Surface Paint(uint32_t rgb);
/// A surface that shines by itself.
Surface Neon(uint32_t rgb, float brightness = 1);

/// A lamp so bright that its colour pales by `whiteness`.
Surface HotNeon(uint32_t rgb, float whiteness);

/// What the ground is made of.
struct Soil {
    uint32_t rgb;
    float loose = 0;  ///< 1 for sand or grass, 0 for a made surface.
    float water = 0;
    float gloss = 0;
};

struct Corner {
    vec3 position{};
    vec3 normal{};
    vec2 uv{};  ///< On the ground: how loose and how watery it is.
    vec3 color{};
    float alpha = 1;  ///< On the ground: its gloss.
    vec2 spread{};    ///< Offset that keeps facing the camera (m).
};

/// A landmark may come in two versions, one of which is drawn: the full one from near by, a
/// lighter one from beyond the knee of the camera's range, both judged by the distance to the
/// same centre so that the whole landmark changes at once.
enum class Version { Only, Near, Far };

struct Face {
    std::array<Corner, 4> corners;  ///< Counter-clockwise.
    Layer layer;
    Detail detail;
    bool selfLit;
    Version version = Version::Only;
    vec2 centre{};  ///< Of the landmark (x, z) that the version belongs to.
};

/// An opaque box, closed to every camera, and the faces that make it: whatever lies inside it
/// is never seen.
struct Block {
    glm::mat4 toInside;  ///< From the map to the box's own space, where it spans -1 to 1.
    Detail detail;
    size_t firstFace;
    size_t endFace;
};

struct Lamp {
    vec3 position;
    vec3 light;
    float reach;  ///< Distance at which its light has died away (m).
};

struct Lighting {
    vec3 sky{1};
    vec3 bounce{0.4f};  ///< From below.
    vec3 sun{0};
    vec3 toSun{0, 1, 0};
    std::vector<Lamp> lamps{};
};

/// Collects the faces and lights of a map, a stage or a prop. Lengths are metres, angles degrees;
/// y is up. Flat things face +z before they are turned.
class Scenery {
public:
    /// Puts the place and the detail back as they were when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(Scenery& scenery, const glm::mat4& place, Detail detail, vec2 distant);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Scenery& scenery;
        glm::mat4 outerPlace;
        Detail outerDetail;
        vec2 outerDistant;
    };

    explicit Scenery(Atlas& atlas) : atlas(atlas) {}

    Scope At(vec3 position, float yaw = 0, float scale = 1);
    Scope Tilted(float degrees, vec3 axis);
    Scope From(Detail detail);
    /// Landmarks made in the scope have a lighter version for afar, with this share of the cells
    /// of a skin (u, v) and of the sides of a lathe (x).
    Scope Distant(vec2 share);
    /// At the roadside, facing the road: `side` is the sign of x.
    Scope Beside(float side, float distance, float z);

    Tile operator[](Picture picture) { return atlas.Get(picture); }

    /// The face with the edges `right` and `up` as seen from its front.
    void Quad(vec3 origin, vec3 right, vec3 up, const Surface& surface);
    /// Any four corners, counter-clockwise from the tile's lower left.
    void Patch(const std::array<vec3, 4>& corners, const Surface& surface);
    /// Upright and facing +z.
    void Panel(vec3 centre, vec2 size, const Surface& surface);
    /// Lying flat, to be read by someone who drives along +z.
    void Mark(vec3 centre, vec2 size, const Surface& surface);
    /// `base` is the middle of its underside.
    void Box(vec3 base, vec3 size, const Surface& surface);
    void Beam(vec3 from, vec3 to, float thickness, const Surface& surface);
    /// An outline of (radius, height) points from the bottom up, turned around the y axis.
    void Lathe(vec3 base, const std::vector<vec2>& outline, int sides, const Surface& surface);
    /// An outline of (x, y) points, clockwise seen from +z, drawn out along z.
    void Extrude(vec3 start, const std::vector<vec2>& outline, float length,
                 const Surface& surface);
    /// A smooth skin through `point(u, v)`, both from 0 to 1; `tint` varies its colour.
    void Skin(glm::ivec2 cells, const std::function<vec3(vec2)>& point, const Surface& surface,
              const std::function<vec3(vec2)>& tint = {});
    /// The ground between two corners (x, z), level unless `height` is given.
    void Ground(vec2 from, vec2 to, const Soil& soil,
                const std::function<float(vec2)>& height = {});

    /// Light that is baked into everything near it.
    void Light(vec3 position, uint32_t rgb, float power, float reach);
    /// The glare around a lamp, and its streak on a wet road.
    void Glare(vec3 position, uint32_t rgb, float radius, float streak = 0);

    Atlas& atlas;
    Dice dice{1};
    Lighting lighting;
    float lightStep = 40;  ///< Faces are cut to this size, as light is baked at their corners.
    std::vector<Face> faces;
    std::vector<Block> blocks;

private:
    void Add(std::array<Corner, 4> corners, const Surface& surface);
    /// Makes a shape, in both versions if it is a landmark that has a `lighter` one:
    /// `make(true)` makes that.
    void Versions(const Surface& surface, bool lighter, const std::function<void(bool)>& make);
    void SkinCells(glm::ivec2 cells, const std::function<vec3(vec2)>& point, const Surface& surface,
                   const std::function<vec3(vec2)>& tint);
    void LatheSides(vec3 base, const std::vector<vec2>& outline, int sides, const Surface& surface);
    void AddBillboard(vec3 position, vec2 radius, vec3 color, Layer layer);

    glm::mat4 place{1};
    Detail detail = Detail::Always;
    vec2 distant{1};
    Version version = Version::Only;
};

inline constexpr float kSides[] = {-1, 1};
inline const vec3 kAxisX{1, 0, 0};
inline const vec3 kAxisY{0, 1, 0};
inline const vec3 kAxisZ{0, 0, 1};

/// The point at a share of a full turn on a circle of radius 1.
vec2 OnCircle(float turns);

}  // namespace forge
