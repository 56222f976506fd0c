/*
 * Builds reusable props from the boxes, quads, panels and lathed profiles of Scenery, adding them
 * at a position in the current frame. Larger props use the smaller ones: a sign carries Lettering,
 * and a lorry combines boxes, Cylinder wheels and Lettering. Sizes are in metres and `base` is the
 * bottom of a prop.
 */
#include "forge/art/scenery/props.h"

#include <glm/geometric.hpp>

namespace forge {

// The panel is always four times as wide as high, so `width` alone sets the size. The ink's
// opacity is passed on again because On takes one along with the layer.
void Lettering(Scenery& s, vec3 centre, float width, std::string_view text, const Surface& ink,
               bool large)
{
    s.Panel(centre, {width, width / 4},
            ink.With(s.atlas.Words(text, large)).On(Layer::Overlay, ink.opacity));
}

void Sign(Scenery& s, vec3 centre, float width, std::string_view text, const Surface& ink,
          const Surface& board)
{
    const vec3 size{width * 1.08f, width * 0.3f, 0.1f};
    // A box stands on its position, so half the height is taken off to centre it. Its front is
    // then at 0.05 and the words float 0.07 before it.
    s.Box(centre - vec3(0, size.y / 2, 0), size, board);
    Lettering(s, centre + kAxisZ * 0.12f, width, text, ink);
}

void Sheet(Scenery& s, vec3 from, vec3 to, float height, const Surface& surface)
{
    s.Quad(from, to - from, kAxisY * height, surface);
    // The same quad with its direction reversed faces the other way, so the sheet shows from both
    // sides.
    s.Quad(to, from - to, kAxisY * height, surface);
}

void Truss(Scenery& s, vec3 from, vec3 to, float width, const Surface& steel)
{
    const Surface lattice = steel.With(s[Picture::Truss], {width * 1.3f, 0}).On(Layer::Overlay);
    const vec3 along = glm::normalize(to - from);
    // A beam close to vertical is nearly parallel to the y axis, and that cross product would
    // shrink towards zero, so z is used instead. `from` and `to` must differ, or the direction
    // can't be normalised.
    const vec3 side = glm::normalize(glm::cross(std::abs(along.y) > 0.9f ? kAxisZ : kAxisY, along));
    const vec3 a = side * width / 2.f;
    const vec3 b = glm::cross(along, a);
    // Four faces, each half a width from the axis. Each is drawn in both directions because the
    // far lattice is seen from inside through the near one.
    for (const auto& [out, across] : {std::pair(a, b), {-a, b}, {b, a}, {-b, a}}) {
        s.Quad(from + out - across, to - from, 2.f * across, lattice);
        s.Quad(from + out + across, to - from, -2.f * across, lattice);
    }
}

void Plant(Scenery& s, vec3 base, vec2 size, Picture picture, uint32_t tint)
{
    const auto turned = s.At(base, s.dice.Around(30));
    const Surface leaves = Paint(tint).With(s[picture]).On(Layer::Cutout);
    // Two upright pictures crossing at right angles give the flat plant some width from any side.
    for (const vec3 across : {kAxisX * size.x, kAxisZ * size.x})
        s.Quad(-across / 2.f, across, kAxisY * size.y, leaves);
}

void Cylinder(Scenery& s, vec3 base, float radius, float height, const Surface& surface, int sides)
{
    // Starting and ending at radius 0 closes the bottom and the top.
    s.Lathe(base, {{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides, surface);
}

void TyreStack(Scenery& s, vec3 base, int tyres)
{
    for (int tyre = 0; tyre < tyres; ++tyre)
        s.Lathe(base + vec3(s.dice.Around(0.03f), 0.25f * float(tyre), s.dice.Around(0.03f)),
                {{0.2f, 0.02f},
                 {0.29f, 0},
                 {0.34f, 0.05f},
                 {0.34f, 0.2f},
                 {0.29f, 0.25f},
                 {0.2f, 0.23f},
                 {0.2f, 0.02f}},
                14, Paint(0x2C2D32));
}

void Drum(Scenery& s, vec3 base, uint32_t rgb)
{
    s.Lathe(base, {{0.29f, 0}, {0.29f, 0.3f}}, 12, Paint(rgb));
    s.Lathe(base, {{0.3f, 0.3f}, {0.3f, 0.6f}}, 12, Paint(0xD8D8D8));
    s.Lathe(base, {{0.29f, 0.6f}, {0.29f, 0.9f}, {0, 0.9f}}, 12, Paint(rgb));
}

void TrafficCone(Scenery& s, vec3 base)
{
    s.Lathe(base, {{0.27f, 0}, {0.17f, 0.05f}, {0.11f, 0.35f}}, 6, Paint(0xFF6420));
    s.Lathe(base, {{0.11f, 0.35f}, {0.075f, 0.52f}}, 6, Paint(kWhite));
    s.Lathe(base, {{0.075f, 0.52f}, {0.02f, 0.76f}}, 6, Paint(0xFF6420));
}

void Container(Scenery& s, vec3 base, uint32_t rgb)
{
    const vec3 x = kAxisX * 2.44f, y = kAxisY * 2.6f, z = kAxisZ * 12.2f;
    const vec3 low = base - (x + z) / 2.f;
    const Surface side = Paint(rgb).With(s[Picture::ContainerSide]);
    const Surface door = Paint(rgb).With(s[Picture::ContainerDoor]);
    s.Quad(low, z, y, side);
    s.Quad(low + x + z, -z, y, side);
    s.Quad(low + z, x, y, door);
    s.Quad(low + x, -x, y, door);
    // A container is 2.6 high, so the ground level and the one stacked at 2.6 get a roof, while a
    // third at 5.2 goes without.
    if (base.y < 3) s.Quad(low + y + z, x, -z, Paint(rgb));
}

void Lorry(Scenery& s, uint32_t rgb, std::string_view name)
{
    s.Box({0, 0.6f, 0}, {2, 0.6f, 15}, Paint(kCharcoal));
    s.Box({0, 1.2f, -1.6f}, {2.5f, 2.8f, 12}, Paint(0xE4E4E8));
    s.Box({0, 0.5f, 6.2f}, {2.45f, 1.6f, 2.6f}, Paint(rgb));
    s.Box({0, 2.1f, 6.3f}, {2.3f, 0.85f, 2.2f}, Paint(0x18283C));
    s.Box({0, 2.1f, 5.4f}, {2.45f, 0.85f, 1}, Paint(rgb));
    s.Box({0, 2.95f, 6.1f}, {2.45f, 0.6f, 2.5f}, Paint(rgb));
    s.Panel({0, 1.3f, 7.53f}, {1.5f, 0.9f}, Paint(0x50545C).With(s[Picture::Drawers]));
    for (const float side : kSides) {
        for (const float z : {-6.2f, -4.9f, 3.f, 6.3f}) {
            // The hub height equals the wheel's radius of 0.52, which puts the tyre on the ground.
            // Starting the cylinder at -0.2 centres its 0.4 width on the hub before it is laid
            // over.
            const auto hub = s.At({side * 1.1f, 0.52f, z});
            const auto lying = s.Tilted(90, kAxisZ);
            Cylinder(s, {0, -0.2f, 0}, 0.52f, 0.4f, Paint(0x222226));
        }
        // At 1.3 the stripe and name clear the trailer's side at 1.25.
        const auto flank = s.At({side * 1.3f, 0, -1.6f}, side * 90);
        s.Panel({0, 1.5f, 0}, {12, 0.5f}, Paint(rgb));
        Lettering(s, {0, 2.85f, 0}, 8, name, Paint(rgb));
    }
}

}  // namespace forge
