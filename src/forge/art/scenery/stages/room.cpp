/*
 * Puts together the shell of an indoor stage, its neon, its floor markings and its workshop
 * furniture from the basic shapes of Scenery. AtWall gives a place where x runs along a wall and
 * +z points into the room, which suits the furniture, as it extends from about z = 0 toward +z.
 * BuildRoom also sets the light step, which no Scope puts back, so whatever is built after it is
 * cut just as finely.
 */
#include "forge/art/scenery/stages/room.h"

namespace forge {

// The value of a Wall is its yaw in degrees. At 90 the inward direction is +x, so the place lies
// at x = -kWallDistance and its +z points along +x.
Scenery::Scope AtWall(Scenery& s, Wall wall, float along)
{
    const vec2 turn = OnCircle(float(wall) / 360);
    const vec3 inward{turn.y, 0, turn.x};
    const vec3 right{turn.x, 0, -turn.y};
    return s.At(right * along - inward * kWallDistance, float(wall));
}

void BuildRoom(Scenery& s, const Soil& floor, const Surface& walls, const Surface& ceiling)
{
    constexpr float kSpan = kWallDistance * 2;
    s.lightStep = 0.6f;
    s.Ground(vec2(-kWallDistance - 1), vec2(kWallDistance + 1), floor);
    s.Quad({-kWallDistance, kCeilingHeight, -kWallDistance}, kAxisX * kSpan, kAxisZ * kSpan,
           ceiling);
    for (const Wall wall : kWalls) {
        const auto at = AtWall(s, wall);
        // The walls start 0.02 m under 0, at the level of the ground, so that no gap shows along
        // the floor.
        s.Quad({-kWallDistance, -0.02f, 0}, kAxisX * kSpan, kAxisY * (kCeilingHeight + 0.02f),
               walls);
    }
}

void Tube(Scenery& s, vec3 centre, vec2 size, uint32_t rgb, float power)
{
    const vec3 along = size.x > size.y ? kAxisX * size.x : kAxisY * size.y;
    const vec3 across = size.x > size.y ? kAxisY * -size.y : kAxisX * size.x;
    s.Quad(centre - across * 1.5f - along / 2.f, across * 3.f, along,
           HotNeon(rgb, 0.12f).With(s[Picture::Line].Stretched()).On(Layer::Overlay));
    const Surface glow = Neon(rgb, 0.22f).With(s[Picture::Halo]).On(Layer::Glow);
    s.Panel(centre + kAxisZ * 0.03f, size * 1.5f + 0.9f, glow);
    // A tube of 2.8 m gets 1 + 2 lamps, at -0.93, 0 and 0.93 m from its centre. Each has the full
    // power, so a longer tube gives more light in all.
    const int lamps = 1 + int(glm::length(along) / 1.2f);
    for (int lamp = 0; lamp < lamps; ++lamp)
        s.Light(centre + along * ((float(lamp) + 0.5f) / float(lamps) - 0.5f) + kAxisZ * 0.8f, rgb,
                power, 3.6f);
    s.Panel(centre, size * 1.3f + 0.45f,
            Neon(rgb).With(s[Picture::Halo]).On(Layer::Reflection).Reflected(0.75f));
}

void NeonSign(Scenery& s, vec3 centre, float width, std::string_view text, uint32_t rgb,
              float reflection)
{
    s.Panel(centre, vec2(1.7f, 0.8f) * width,
            Neon(rgb, 0.16f).With(s[Picture::Halo]).On(Layer::Glow));
    Lettering(s, centre + kAxisZ * 0.04f, width, text, HotNeon(rgb, 0.03f).Reflected(reflection),
              true);
    s.Light(centre + kAxisZ * 1.2f, rgb, 0.8f, width);
}

void FloorRing(Scenery& s, float radius, float width, const Surface& paint)
{
    constexpr int kSegments = 72;
    const auto point = [](int segment, float distance) {
        const vec2 at = OnCircle(float(segment) / kSegments) * distance;
        return vec3(at.x, -0.004f, at.y);
    };
    const float inner = radius - width * 1.5f, outer = radius + width * 1.5f;
    // Each piece runs from the outer edge to the inner one, which makes it look up and lets the
    // line follow the ring.
    for (int i = 0; i < kSegments; ++i)
        s.Patch({point(i, outer), point(i, inner), point(i + 1, inner), point(i + 1, outer)},
                paint.With(s[Picture::Line].Stretched()));
}

void FloorBay(Scenery& s, vec2 size, uint32_t rgb)
{
    const Surface line = Paint(rgb).With(s[Picture::Line].Stretched()).On(Layer::Overlay, 0.8f);
    for (const float yaw : {0.f, 90.f}) {
        const auto turned = s.At({}, yaw);
        for (const float side : kSides)
            s.Mark({side * size.x / 2, 0, 0}, {0.3f, size.y + 0.1f}, line);
        // A bay of 3 by 5 m first gets stripes 5.1 m long at 1.5 m to either side; after the swap,
        // a quarter turn on, it gets stripes 3.1 m long at 2.5 m.
        std::swap(size.x, size.y);
    }
}

void ToolChest(Scenery& s, float x, uint32_t rgb)
{
    s.Box({x, 0, 0.4f}, {1.2f, 0.12f, 0.5f}, Paint(0x101014));
    s.Box({x, 0.12f, 0.4f}, {1.4f, 0.95f, 0.6f}, Paint(rgb));
    // The front of the chest lies at z = 0.7; at that same depth the drawers would flicker against
    // it.
    s.Panel({x, 0.6f, 0.71f}, {1.32f, 0.88f},
            Paint(rgb).With(s[Picture::Drawers]).Reflected(0.25f));
    s.Box({x, 1.07f, 0.4f}, {1.46f, 0.05f, 0.66f}, Paint(0xB8C0CC));
}

void Workbench(Scenery& s, float x)
{
    const auto at = s.At({x, 0, 0});
    s.Box({0, 0.9f, 0.45f}, {3.2f, 0.08f, 0.85f}, Paint(0xB08858));
    for (const float side : kSides) {
        s.Box({side * 1.1f, 0, 0.45f}, {0.85f, 0.9f, 0.7f}, Paint(0x485060));
        s.Panel({side * 1.1f, 0.46f, 0.81f}, {0.8f, 0.82f},
                Paint(0x687488).With(s[Picture::Drawers]));
    }
    s.Panel({0, 1.85f, 0.04f}, {3.2f, 1.5f}, Paint(0xFFFFFF).With(s[Picture::ToolWall]));
    s.Box({-0.9f, 0.98f, 0.4f}, {0.55f, 0.25f, 0.25f}, Paint(0xD03828));
    Cylinder(s, {0.7f, 0.98f, 0.4f}, 0.08f, 0.26f, Paint(0xF5C518));
    Cylinder(s, {0.95f, 0.98f, 0.3f}, 0.06f, 0.2f, Paint(0x2C74B4));
    Tube(s, {0, 2.72f, 0.12f}, {2.8f, 0.06f}, 0xFFE8C8, 0.7f);
}

void Shelves(Scenery& s, float x, float spacing, const std::function<void()>& ware)
{
    constexpr float kHalfWidth = 1.4f;
    for (const float side : kSides)
        for (const float z : {0.08f, 0.72f})
            s.Box({x + side * kHalfWidth, 0, z}, {0.07f, 2.7f, 0.07f}, Paint(0x384458));
    for (const float y : {0.2f, 1.05f, 1.9f}) {
        s.Box({x, y - 0.07f, 0.4f}, {kHalfWidth * 2, 0.07f, 0.7f}, Paint(0xD85820));
        // With a spacing of 0.5 m a shelf holds 5 pieces, from -1.05 to 0.95 m. The spacing must
        // be above 0 or the loop never ends. The ware is made around the origin, which lies on top
        // of the shelf.
        for (float along = spacing * 0.7f - kHalfWidth; along < kHalfWidth - spacing / 2;
             along += spacing) {
            const auto place = s.At({x + along, y, 0.4f});
            ware();
        }
    }
}

void ShowWheel(Scenery& s, vec3 centre, uint32_t rgb, int spokes)
{
    const auto hub = s.At(centre);
    for (int spoke = 0; spoke < spokes; ++spoke)
        s.Beam({0, 0, 0.2f}, {OnCircle(float(spoke) / float(spokes)) * 0.27f, 0.22f},
               0.28f / float(spokes), Paint(rgb));
    // A lathe turns about y; this tilt lays its axis along +z, so heights in the outlines become
    // depths toward the viewer. The spokes come before it because they are given upright.
    const auto lying = s.Tilted(90, kAxisX);
    s.Lathe({}, {{0.36f, 0}, {0.37f, 0.19f}, {0.33f, 0.24f}, {0.28f, 0.23f}}, 18, Paint(0x2C2D32));
    s.Lathe({}, {{0.28f, 0.23f}, {0.25f, 0.24f}, {0.24f, 0.1f}}, 18, Paint(rgb));
    s.Lathe({}, {{0.24f, 0.1f}, {0, 0.1f}}, 18, Paint(0x141418));
}

}  // namespace forge
