/*
 * Turns shapes given in metres into one flat list of four-cornered faces in map space, together
 * with lamps and the opaque blocks that boxes form. Shapes break down into patches or grids of
 * cells and end in Add, which applies the current place and makes the copy for reflections; glares
 * find their own map position and go round it. Place, detail and the share for distant versions
 * are shared state, read while a shape is made. A Scope changes them until it ends, so a caller
 * must keep it in a named variable while building.
 */
#include "forge/art/scenery/scenery.h"

#include <numbers>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace forge {
namespace {

/// The ground lies just under 0, so that marks and the cars' shadows never fight with it.
constexpr float kGroundLevel = -0.02f;
constexpr float kMarkLevel = -0.004f;
constexpr float kGroundCell = 50;
/// Reflections in a rough floor are drawn out toward the viewer.
constexpr float kReflectionStretch = 1.25f;

// Bottom left, bottom right, top right, top left: winding and uv both rest on this order.
constexpr std::array<vec2, 4> kUnitCorners{vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)};

vec3 Direction(vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : kAxisY;
}

// Rounds to the nearest count but gives at least 1: 100 m at a step of 40 m makes 3 cuts, and a
// length of 0 still makes 1. The step must be above 0.
int Cuts(float length, float step)
{
    return std::max(1, int(std::lround(length / step)));
}

}  // namespace

vec2 OnCircle(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

Surface Surface::With(Tile picture, vec2 metres) const
{
    Surface copy = *this;
    copy.tile = picture;
    copy.repeat = metres;
    return copy;
}

Surface Surface::On(Layer other, float share) const
{
    Surface copy = *this;
    copy.layer = other;
    copy.opacity = share;
    return copy;
}

Surface Surface::Reflected(float strength) const
{
    Surface copy = *this;
    copy.reflection = strength;
    return copy;
}

Surface Paint(uint32_t rgb)
{
    return {.color = Linear(rgb)};
}

Surface Neon(uint32_t rgb, float brightness)
{
    return {.color = Linear(rgb) * brightness, .selfLit = true};
}

Surface HotNeon(uint32_t rgb, float whiteness)
{
    return {.color = Linear(rgb) * 1.35f + whiteness, .selfLit = true};
}

Scenery::Scope::Scope(Scenery& scenery, const glm::mat4& place, Detail detail, vec2 distant)
    : scenery(scenery),
      outerPlace(scenery.place),
      outerDetail(scenery.detail),
      outerDistant(scenery.distant)
{
    scenery.place = place;
    scenery.detail = detail;
    scenery.distant = distant;
}

Scenery::Scope::~Scope()
{
    scenery.place = outerPlace;
    scenery.detail = outerDetail;
    scenery.distant = outerDistant;
}

// The new place goes on the right of the current one: a point is scaled, then turned, then moved,
// and all of that happens within the outer scope's place.
Scenery::Scope Scenery::At(vec3 position, float yaw, float scale)
{
    const glm::mat4 turned =
        glm::rotate(glm::translate(place, position), glm::radians(yaw), kAxisY);
    return {*this, glm::scale(turned, vec3(scale)), detail, distant};
}

Scenery::Scope Scenery::Tilted(float degrees, vec3 axis)
{
    return {*this, glm::rotate(place, glm::radians(degrees), axis), detail, distant};
}

Scenery::Scope Scenery::From(Detail level)
{
    return {*this, place, level, distant};
}

Scenery::Scope Scenery::Distant(vec2 share)
{
    return {*this, place, detail, share};
}

Scenery::Scope Scenery::Beside(float side, float distance, float z)
{
    return At({side * distance, 0, z}, -90 * side);
}

void Scenery::Add(std::array<Corner, 4> corners, const Surface& surface)
{
    for (Corner& corner : corners) {
        corner.position = place * glm::vec4(corner.position, 1);
        // The 0 keeps the move out of the normal, and Direction takes out the scale.
        corner.normal = Direction(place * glm::vec4(corner.normal, 0));
    }
    // A surface on the reflection layer, such as the one in Tube, leaves only its mirrored copy,
    // and nothing if its reflection is 0.
    if (surface.layer != Layer::Reflection)
        faces.push_back({corners, surface.layer, detail, surface.selfLit, version});
    if (surface.reflection == 0) return;

    for (Corner& corner : corners) {
        // A corner 2 m up in the map lands 2.5 m below 0. The strength of the reflection then
        // replaces the opacity.
        corner.position.y *= -kReflectionStretch;
        corner.alpha = surface.reflection;
    }
    // The copy is drawn from its front only, as a mirror shows it: its corners run the other way
    // round. A cut-out shows both its sides, so its copy needs both.
    std::swap(corners[1], corners[3]);
    // Later values of Detail ask for more quality: a landmark's reflection shows from Low upward,
    // while one made for High stays at High.
    const Detail shown = std::max(detail, Detail::Low);
    faces.push_back({corners, Layer::Reflection, shown, surface.selfLit, version});
    if (surface.layer != Layer::Cutout) return;
    std::swap(corners[1], corners[3]);
    faces.push_back({corners, Layer::Reflection, shown, surface.selfLit, version});
}

// Runs `make` once, or twice for a landmark with a lighter form; the faces that Add collects carry
// the version in force at the time. A `make` that gets here again finds the version already set
// and adds a single shape.
void Scenery::Versions(const Surface& surface, bool lighter, const std::function<void(bool)>& make)
{
    if (!lighter || detail != Detail::Landmark || surface.layer == Layer::Ground ||
        version != Version::Only) {
        make(false);
        return;
    }
    const size_t first = faces.size();
    version = Version::Near;
    make(false);
    const size_t near = faces.size();
    version = Version::Far;
    make(true);
    version = Version::Only;

    // Both versions get the centre of the full one's bounds in x and z. With two centres they
    // would switch at different distances and leave a gap or an overlap.
    vec2 low(1e9f), high(-1e9f);
    for (size_t index = first; index < near; ++index)
        for (const Corner& corner : faces[index].corners) {
            low = glm::min(low, vec2(corner.position.x, corner.position.z));
            high = glm::max(high, vec2(corner.position.x, corner.position.z));
        }
    for (size_t index = first; index < faces.size(); ++index)
        faces[index].centre = (low + high) / 2.f;
}

void Scenery::Quad(vec3 origin, vec3 right, vec3 up, const Surface& surface)
{
    Patch({origin, origin + right, origin + right + up, origin + up}, surface);
}

// Fits a whole number of tile copies to each edge, then cuts each copy into cells for the light.
// An edge of 12 m with a repeat of 5 m and a light step of 2 m gets 2 copies of 6 m with 3 cuts
// each; of these 6 cells, cell 4 starts at 4/6 of the edge and 1/3 into the second copy.
void Scenery::Patch(const std::array<vec3, 4>& points, const Surface& surface)
{
    // The diagonals give a normal even where two neighbouring corners coincide, as in the
    // triangles of Extrude.
    const vec3 normal = glm::cross(points[2] - points[0], points[3] - points[1]);
    const vec2 size{glm::distance(points[0], points[1]), glm::distance(points[0], points[3])};
    glm::ivec2 copies, cuts;
    for (int axis = 0; axis < 2; ++axis) {
        copies[axis] = surface.repeat[axis] > 0 ? Cuts(size[axis], surface.repeat[axis]) : 1;
        const float step = surface.selfLit ? kGroundCell : lightStep;
        cuts[axis] = Cuts(size[axis] / float(copies[axis]), step);
    }
    const glm::ivec2 cells = copies * cuts;
    for (int index = 0; index < cells.x * cells.y; ++index) {
        const glm::ivec2 cell{index % cells.x, index / cells.x};
        std::array<Corner, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const vec2 at = (vec2(cell) + kUnitCorners[i]) / vec2(cells);
            const vec2 inTile = (vec2(cell % cuts) + kUnitCorners[i]) / vec2(cuts);
            corners[i] = {glm::mix(glm::mix(points[0], points[1], at.x),
                                   glm::mix(points[3], points[2], at.x), at.y),
                          normal, glm::mix(surface.tile.low, surface.tile.high, inTile),
                          surface.color, surface.opacity};
        }
        Add(corners, surface);
    }
}

void Scenery::Panel(vec3 centre, vec2 size, const Surface& surface)
{
    Quad(centre - vec3(size / 2.f, 0), kAxisX * size.x, kAxisY * size.y, surface);
}

void Scenery::Mark(vec3 centre, vec2 size, const Surface& surface)
{
    // Someone who drives along +z has -x on the right, so the picture's right edge points there;
    // with +z as its top the face looks up.
    Quad(centre + vec3(size.x / 2, kMarkLevel, -size.y / 2), -kAxisX * size.x, kAxisZ * size.y,
         surface.On(Layer::Overlay, surface.opacity));
}

void Scenery::Box(vec3 base, vec3 size, const Surface& surface)
{
    const vec3 x = kAxisX * size.x, y = kAxisY * size.y, z = kAxisZ * size.z;
    const vec3 low = base - (x + z) / 2.f;
    const size_t first = faces.size();
    Quad(low + z, x, y, surface);
    Quad(low + x, -x, y, surface);
    Quad(low, z, y, surface);
    Quad(low + x + z, -z, y, surface);

    // No camera rises over a roof or dips under something that stands on the ground.
    constexpr float kHighestEye = 12;
    const Surface lid = surface.With({});
    if ((place * glm::vec4(base + y, 1)).y < kHighestEye) Quad(low + y + z, x, -z, lid);
    if ((place * glm::vec4(base, 1)).y > 0.5f) Quad(low, x, z, lid);

    // Only an upright box is closed at the top and bottom as the cameras see it.
    const bool upright = glm::normalize(vec3(place[1])).y > 0.999f;
    if (surface.layer == Layer::Solid && upright && glm::all(glm::greaterThan(size, vec3(0)))) {
        // The frame takes a cube from -1 to 1 onto the box, and Block needs its inverse. A size of
        // 0 on one axis would leave no inverse, hence the check above.
        const glm::mat4 frame = glm::scale(glm::translate(place, base + y / 2.f), size / 2.f);
        blocks.push_back({glm::inverse(frame), detail, first, faces.size()});
    }
}

void Scenery::Beam(vec3 from, vec3 to, float thickness, const Surface& surface)
{
    const vec3 along = Direction(to - from);
    // For a nearly upright beam the cross product with the y axis would come out near 0, so z
    // stands in.
    const vec3 side = Direction(glm::cross(std::abs(along.y) > 0.99f ? kAxisZ : kAxisY, along));
    vec3 a = side * thickness / 2.f;
    vec3 b = glm::cross(along, a);
    // Each pass takes (a, b) to (b, -a), a quarter turn about the beam, so all four sides face
    // outward; the ends stay open.
    for (int face = 0; face < 4; ++face) {
        Quad(from + a + b, to - from, -2.f * b, surface);
        std::swap(a, b);
        b = -b;
    }
}

void Scenery::Lathe(vec3 base, const std::vector<vec2>& outline, int sides, const Surface& surface)
{
    // With a share of 0.5, 18 sides become 9; with 0.1 they become 3, the fewest that enclose a
    // body.
    const int fewer = std::max(3, int(std::lround(float(sides) * distant.x)));
    Versions(surface, fewer < sides,
             [&](bool far) { LatheSides(base, outline, far ? fewer : sides, surface); });
}

void Scenery::LatheSides(vec3 base, const std::vector<vec2>& outline, int sides,
                         const Surface& surface)
{
    // The outward normal of a segment: a step straight up, (0, 1), gives (1, 0). This relies on
    // the outline running from the bottom up, and two successive points must differ or the step
    // has no direction.
    const auto slope = [&](size_t segment) {
        const vec2 step = glm::normalize(outline[segment + 1] - outline[segment]);
        return vec2(step.y, -step.x);
    };
    // A gentle bend is shaded smoothly and a sharp one keeps its edge.
    const auto blended = [&](size_t segment, size_t neighbour) {
        // A dot product above 0.75 means a bend of less than about 41 degrees. The sum is not of
        // length 1, but Add puts that right.
        const bool smooth =
            neighbour + 1 < outline.size() && glm::dot(slope(segment), slope(neighbour)) > 0.75f;
        return slope(segment) + (smooth ? slope(neighbour) : vec2(0));
    };
    for (size_t segment = 0; segment + 1 < outline.size(); ++segment) {
        for (int side = 0; side < sides; ++side) {
            std::array<Corner, 4> corners;
            for (size_t i = 0; i < corners.size(); ++i) {
                const vec2 unit = kUnitCorners[i];
                const vec2 out = OnCircle(-(float(side) + unit.x) / float(sides));
                const vec2 point = outline[segment + size_t(unit.y)];
                const vec2 normal =
                    blended(segment, unit.y > 0 ? segment + 1 : segment - (segment > 0));
                corners[i] = {base + vec3(out.x * point.x, point.y, out.y * point.x),
                              {out.x * normal.x, normal.y, out.y * normal.x},
                              glm::mix(surface.tile.low, surface.tile.high, unit),
                              surface.color,
                              surface.opacity};
            }
            Add(corners, surface);
        }
    }
}

void Scenery::Extrude(vec3 start, const std::vector<vec2>& outline, float length,
                      const Surface& surface)
{
    const vec3 along = kAxisZ * length;
    // Both ends are fans of triangles around the middle of the line from the first point to the
    // last, so the whole outline must be in plain sight of it. An outline of 4 points gives 3 long
    // sides and 3 triangles at each end.
    const vec3 hub = start + vec3((outline.front() + outline.back()) / 2.f, 0);
    const Surface end = surface.With({});
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const vec3 a = start + vec3(outline[i], 0);
        const vec3 b = start + vec3(outline[i + 1], 0);
        Quad(a, along, b - a, surface);
        Patch({hub, a, b, hub}, end);
        Patch({hub + along, b + along, a + along, hub + along}, end);
    }
}

void Scenery::Skin(glm::ivec2 cells, const std::function<vec3(vec2)>& point, const Surface& surface,
                   const std::function<vec3(vec2)>& tint)
{
    const glm::ivec2 fewer = glm::max(glm::ivec2(1), glm::ivec2(glm::round(vec2(cells) * distant)));
    Versions(surface, fewer != cells,
             [&](bool far) { SkinCells(far ? fewer : cells, point, surface, tint); });
}

void Scenery::SkinCells(glm::ivec2 cells, const std::function<vec3(vec2)>& point,
                        const Surface& surface, const std::function<vec3(vec2)>& tint)
{
    // Samples lie 0.35 of a cell to either side. At the rim they reach 0.175 of a cell past 0 or
    // 1, so `point` must give sensible values there too.
    const vec2 nudge = 0.35f / vec2(cells);
    for (int index = 0; index < cells.x * cells.y; ++index) {
        const glm::ivec2 cell{index % cells.x, index / cells.x};
        std::array<Corner, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const vec2 at = (vec2(cell) + kUnitCorners[i]) / vec2(cells);
            // Normals are taken a little inside the cell, which leaves the skin faintly faceted.
            const vec2 in = at + (0.5f - kUnitCorners[i]) * nudge;
            const vec3 right = point({in.x + nudge.x, in.y}) - point({in.x - nudge.x, in.y});
            const vec3 up = point({in.x, in.y + nudge.y}) - point({in.x, in.y - nudge.y});
            // Odd cells run the tile backward, so that neighbours meet at the same edge of the
            // picture.
            const vec2 mirrored = glm::abs(vec2(cell % 2) - kUnitCorners[i]);
            corners[i] = {point(at), glm::cross(right, up),
                          glm::mix(surface.tile.low, surface.tile.high, mirrored),
                          surface.color * (tint ? tint(at) : vec3(1)), surface.opacity};
        }
        Add(corners, surface);
    }
}

void Scenery::Ground(vec2 from, vec2 to, const Soil& soil, const std::function<float(vec2)>& height)
{
    const vec2 low = glm::min(from, to);
    const vec2 size = glm::abs(to - from);
    // A ground wider than 400 m, or 200 m with heights, gets larger cells and so stays at 8
    // across.
    const float cell = std::max(height ? kGroundCell / 2 : kGroundCell, size.x / 8);
    const auto point = [&](vec2 at) {
        const vec2 spot = low + size * vec2(at.x, 1 - at.y);
        return vec3(spot.x, kGroundLevel + (height ? height(spot) : 0), spot.y);
    };
    const size_t first = faces.size();
    const auto everywhere = From(Detail::Landmark);
    // Both ends of this tile are the same point, so the uv holds loose and water at every corner
    // instead of a spot in a picture; the gloss travels as the opacity.
    Skin({Cuts(size.x, cell), Cuts(size.y, cell)}, point,
         Paint(soil.rgb)
             .With({{soil.loose, soil.water}, {soil.loose, soil.water}})
             .On(Layer::Ground, soil.gloss));
    for (size_t index = first; index < faces.size(); ++index)
        for (Corner& corner : faces[index].corners) {
            // The position is already in map space, so touching grounds of the same looseness vary
            // alike along their shared edge.
            const vec2 spot{corner.position.x, corner.position.z};
            corner.color *= 1 + (SmoothNoise(spot / 37.f) - 0.5f) * (0.2f + 0.5f * soil.loose);
        }
}

void Scenery::Light(vec3 position, uint32_t rgb, float power, float reach)
{
    lighting.lamps.push_back({place * glm::vec4(position, 1), Linear(rgb) * power, reach});
}

void Scenery::Glare(vec3 position, uint32_t rgb, float radius, float streak)
{
    const vec3 at = place * glm::vec4(position, 1);
    AddBillboard(at, vec2(radius), Linear(rgb), Layer::Glow);
    if (streak == 0) return;
    // A lamp at 10 m gets a streak centred at -11 m with a half height of 11 m, which runs from 0
    // down to -22 m.
    const auto optional = From(std::max(detail, Detail::Low));
    AddBillboard({at.x, -at.y * 1.1f, at.z}, {radius * 0.6f, at.y * 1.1f}, Linear(rgb) * streak,
                 Layer::Reflection);
}

// Expects a position in map space. All four corners share it and differ in their spread, which
// gives the glow its size as it faces the camera.
void Scenery::AddBillboard(vec3 position, vec2 radius, vec3 color, Layer layer)
{
    const Tile halo = atlas.Get(Picture::Halo);
    Face face{{}, layer, detail, true};
    for (size_t i = 0; i < face.corners.size(); ++i)
        face.corners[i] = {position, kAxisY, glm::mix(halo.low, halo.high, kUnitCorners[i]),
                           color,    1,      (kUnitCorners[i] * 2.f - 1.f) * radius};
    faces.push_back(face);
}

}  // namespace forge
