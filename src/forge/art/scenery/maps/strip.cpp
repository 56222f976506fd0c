/*
 * Lays out a drag strip with z along the road, x across it and the start line at z = 0, in metres.
 * The public Build functions call the small helpers, which paint ground marks or stand props
 * through the shared Scenery. The results of At, Beside, Tilted and From are kept in locals that
 * are not read again; the calls after them rely on those locals staying in scope. Random placement
 * comes from s.dice, so adding or moving a draw shifts what is placed later.
 */
#include "forge/art/scenery/maps/strip.h"

namespace forge {
namespace {

// Lane centres lie at x = -2.6 and 2.6; with kHalfTrack the wheels of the right-hand lane run at
// 1.8 and 3.4.
constexpr float kLaneOffset = 2.6f;
constexpr float kHalfTrack = 0.8f;
constexpr float kStartLightsZ = 6;
constexpr float kStartArchZ = 22;
constexpr float kArchHeight = 6.4f;
// Puts the tower centres at x = 8.5, so their 1.3 m feet begin at 7.85, outside the clear zone.
constexpr float kArchHalfWidth = kClearHalfWidth + 1;

constexpr uint32_t kTeamColours[] = {kAccent, kCharcoal, 0x1C64C8};

struct Board {
    float z;
    std::string_view text;
};
// Feet and miles converted to metres: 60 ft is 60 * 0.3048 = 18.288. The 1/8, 1/4, 1/2 and 1 mile
// entries have to agree with kFinishLines.
constexpr Board kBoards[] = {
    {18.288f, "60 FT"},     {100.584f, "330 FT"},   {201.168f, "1/8 MILE"},  {304.8f, "1000 FT"},
    {402.336f, "1/4 MILE"}, {804.672f, "1/2 MILE"}, {1207.008f, "3/4 MILE"}, {1609.344f, "1 MILE"}};

Surface Worn(uint32_t rgb, float opacity)
{
    return Paint(rgb).On(Layer::Overlay, opacity);
}

// The Line picture is painted only in its middle third, hence the tripled width: 0.4 gives a mark
// of 1.2 m that shows a 0.4 m line. The quarter turn makes the mark's length run across the road.
void CrossLine(Scenery& s, float z, float width, const Surface& paint)
{
    const auto turned = s.At({0, 0, z}, 90);
    s.Mark({}, {width * 3, kRoadHalfWidth * 2}, paint.With(s[Picture::Line].Stretched()));
}

/// Tyre marks are black off the line and fade as the cars find grip.
void Rubber(Scenery& s, float x)
{
    const Tile streaks = s[Picture::Rubber].Stretched();
    for (float z = -24; z < 130; z += 4) {
        // Rises from 0 at z = -24 to 0.7 at the start line, then falls to about 0.36 at z = 64.
        // The loop bounds are the zeros of the two ramps; widen one without the other and the
        // opacity turns negative.
        const float opacity = 0.7f * std::min(1 + z / 24, 1 - z / 130);
        s.Mark({x, 0, z + 2}, {0.75f, 4}, Worn(0x08080A, opacity).With(streaks));
    }
    // Three darker streaks from z = -8 to 16, each slightly shifted and turned, break up the even
    // track near the line.
    for (int launch = 0; launch < 3; ++launch) {
        const auto veering = s.At({x + s.dice.Around(0.3f), 0, s.dice.Around(3)}, s.dice.Around(2));
        s.Mark({0, 0, 4}, {0.5f, 24}, Worn(0x08080A, 0.9f).With(s[Picture::Halo]));
    }
}

void Wear(Scenery& s)
{
    const auto optional = s.From(Detail::Low);
    // Steps of 5 to 13 m average 9, which makes about 270 marks over the whole map.
    for (float z = -40; z < kMapEnd; z += s.dice.Between(5, 13)) {
        const vec3 at{s.dice.Around(4.6f), 0, z};
        if (s.dice.Chance(0.5f)) {
            // Cracks may face in any direction, while the tyre marks of the other branch stay
            // parallel to the road.
            const auto turned = s.At(at, s.dice.Around(180));
            s.Mark({}, vec2(s.dice.Between(3, 5)), Worn(0x101012, 0.6f).With(s[Picture::Cracks]));
        } else {
            s.Mark(at, {s.dice.Between(0.4f, 1.6f), s.dice.Between(3, 9)},
                   Worn(0x101012, 0.25f).With(s[Picture::Rubber].Stretched()));
        }
    }
}

/// The housings; the lamps that light up are a prop of their own, one row at a time.
void StartLights(Scenery& s)
{
    // BuildStartLamps repeats this position and half turn, so change both together or the lamps
    // leave their housings.
    const auto tree = s.At({0, 0, kStartLightsZ}, 180);
    s.Box({}, {0.5f, 0.3f, 0.5f}, Paint(kWhite).With(s[Picture::Hazard]));
    s.Box({}, {0.12f, 1.3f, 0.12f}, Paint(kSteel));
    s.Box({0, 1.2f, 0}, {0.26f, 1.75f, 0.16f}, Paint(kCharcoal));
    s.Box({0, 2.95f, 0}, {0.8f, 0.12f, 0.2f}, Paint(kAccent));
    // Four rows per side, at 1.45, 1.85, 2.25 and 2.65. The bound of 2.8 is well clear of both
    // 2.65 and 3.05, so rounding in the float steps can't add or drop a row.
    for (const float side : kSides)
        for (float y = 1.45f; y < 2.8f; y += 0.4f) {
            const auto housing = s.At({side * 0.27f, y, -0.12f});
            const auto lying = s.Tilted(90, kAxisX);
            Cylinder(s, {}, 0.17f, 0.25f, Paint(0x16181E), 12);
        }
}

/// Two lattice towers and the girder between them, with a banner on each side.
void Arch(Scenery& s, std::string_view text, const Surface& bannerEnds)
{
    const Surface steel = Paint(0xC8CCD4);
    for (const float side : kSides) {
        const vec3 foot{side * kArchHalfWidth, 0, 0};
        s.Box(foot, {1.3f, 1.1f, 1.3f}, Paint(kWhite).With(s[Picture::Hazard]));
        // The towers end at 6.4 + 1.9 = 8.3, level with the top of the girder.
        Truss(s, foot, foot + kAxisY * (kArchHeight + 1.9f), 0.8f, steel);
        // One pass dresses the front and the other the back. The girder's faces are 0.3 from its
        // middle; the end panels, words and trim sit at 0.36, 0.4 and 0.42, because surfaces at
        // equal depth would flicker.
        const auto face = s.At({}, side > 0 ? 180 : 0);
        Lettering(s, {0, kArchHeight + 0.95f, 0.4f}, 7, text, Neon(kWhite), true);
        for (const float end : kSides)
            s.Panel({end * 6.15f, kArchHeight + 0.95f, 0.36f}, {3.6f, 1.8f}, bannerEnds);
        for (const float y : {0.f, 1.9f})
            s.Panel({0, kArchHeight + y, 0.42f}, {16.2f, 0.14f}, Neon(kAccent));
    }
    s.Box({0, kArchHeight, 0}, {16.2f, 1.9f, 0.6f}, Neon(0x12151E));
    for (float x = -6; x <= 6; x += 3) {
        s.Box({x, kArchHeight - 0.22f, 0}, {0.6f, 0.14f, 0.4f}, Neon(0xFFF4E0));
        s.Glare({x, kArchHeight - 0.2f, -0.6f}, 0xC8B8A0, 0.9f);
    }
}

void DistanceBoards(Scenery& s)
{
    for (const Board& board : kBoards) {
        CrossLine(s, board.z, 0.12f, Worn(kWhite, 0.5f));
        for (const float side : kSides) {
            // At x = 9.1 a board 2.8 m wide still ends at about 7.7, outside the clear zone. The
            // post stands 2 m before the distance it names, while the line on the road is exact.
            const auto post = s.At({side * (kClearHalfWidth + 1.6f), 0, board.z - 2}, 180);
            s.Box({0, 0, -0.15f}, {0.14f, 2.4f, 0.14f}, Paint(kSteel));
            for (const float yaw : {0.f, 180.f}) {
                const auto face = s.At({0, 0, -0.15f}, yaw);
                Sign(s, {0, 2.7f, 0.06f}, 2.6f, board.text, Neon(kWhite), Neon(0x12151E));
            }
            s.Box({0, 2.2f, -0.15f}, {2.8f, 0.11f, 0.24f}, Neon(kAccent));
        }
    }
}

void Flag(Scenery& s, uint32_t rgb)
{
    s.Box({-0.45f, 0, 0}, {0.05f, 5, 0.05f}, Paint(kSteel));
    Sheet(s, {-0.42f, 1.6f, 0}, {0.45f, 1.6f, 0}, 3.3f, Paint(rgb));
    // The word is drawn once for either side of the cloth, 0.03 off it, so it reads the right way
    // round from both.
    for (const float yaw : {0.f, 180.f}) {
        const auto face = s.At({}, yaw);
        s.Panel({0, 3.25f, 0.03f}, {0.72f, 2.9f},
                Paint(kWhite).With(s.atlas.Column("RACE")).On(Layer::Overlay));
    }
}

void Tent(Scenery& s, uint32_t rgb)
{
    for (const float x : kSides)
        for (const float z : kSides)
            s.Box({x * 1.4f, 0, z * 1.4f}, {0.06f, 2.3f, 0.06f}, Paint(kSteel));
    // Four sides make the lathed roof a pyramid, and the turn brings its corners over the poles. A
    // radius of 2.1 puts the eaves 2.1 * cos 45 = 1.48 from the middle, just past the poles at
    // 1.4.
    const auto square = s.At({}, 45);
    s.Lathe({}, {{0, 2.5f}, {2.1f, 2.25f}, {2.1f, 2.55f}, {0, 3.5f}}, 4, Paint(rgb));
}

void Spectators(Scenery& s, float side, vec2 fromTo)
{
    const Surface crowd = Paint(0xFFFFFF).With(s[Picture::Crowd]).On(Layer::Cutout);
    for (float z = fromTo.x + 2; z < fromTo.y; z += 15) {
        const auto spot = s.Beside(side, kClearHalfWidth + 1, z);
        Flag(s, s.dice.Pick(kTeamColours));
    }
    // Panels 7.5 m wide every 7 m overlap by half a metre, leaving no gaps. They are centred on z,
    // so a row can reach 3.75 m beyond either end of the range.
    for (float z = fromTo.x; z < fromTo.y; z += 7) {
        // A coin toss splits the groups between two detail levels, so they don't all depend on the
        // same one.
        const auto optional = s.From(s.dice.Chance(0.5f) ? Detail::Low : Detail::Medium);
        const auto group = s.At({side * (kClearHalfWidth + 2.4f), 0, z}, side * 14 + 90);
        s.Panel({0, 1, 0}, {7.5f, 2}, crowd);
    }
}

}  // namespace

void RoadLine(Scenery& s, float x, float width, vec2 fromTo, uint32_t rgb)
{
    s.Mark({x, 0, (fromTo.x + fromTo.y) / 2}, {width * 3, fromTo.y - fromTo.x},
           Worn(rgb, 0.85f).With(s[Picture::Line].Stretched()));
}

// Blocks are 5 m long and the last may run past fromTo.y. Counting restarts on each side and
// begins at 1, so with a stripe of 4 the blocks 4, 8 and 12 take the second colour on both sides.
// `stripe` must not be 0, as it is a divisor.
void Barriers(Scenery& s, vec2 fromTo, uint32_t rgb, uint32_t stripeRgb, int stripe)
{
    constexpr float kBlockLength = 5;
    for (const float side : kSides) {
        int block = 0;
        for (float z = fromTo.x; z < fromTo.y; z += kBlockLength) {
            const Surface concrete =
                Paint(++block % stripe == 0 ? stripeRgb : rgb).With(s[Picture::Concrete]);
            const auto at = s.Beside(side, kClearHalfWidth, z + kBlockLength / 2);
            const vec3 along = kAxisX * kBlockLength;
            const float left = -kBlockLength / 2;
            // The front starts 0.02 below ground to hide the seam and leans back 0.18 while rising
            // to 0.9, where the top begins. The top ends at -0.43, which the back face also
            // reaches from its foot at -0.6.
            s.Quad({left, -0.02f, 0}, along, {0, 0.92f, -0.18f}, concrete);
            s.Quad({left, 0.9f, -0.18f}, along, {0, 0, -0.25f}, concrete.With({}));
            if (z < 100) s.Quad({-left, 0, -0.6f}, -along, {0, 0.9f, 0.17f}, concrete);
        }
    }
}

void StreetLamp(Scenery& s, uint32_t rgb, float power)
{
    const Surface pole = Paint(0x585E6C);
    const vec3 head{0, 8.6f, 3.2f};
    s.Lathe({}, {{0.13f, 0}, {0.08f, 7.8f}}, 4, pole);
    s.Beam({0, 7.8f, 0}, head + kAxisY * 0.1f, 0.1f, pole);
    s.Box(head, {0.4f, 0.1f, 1}, Neon(rgb, 1.5f));
    s.Glare(head, rgb, 1.7f, 0.5f);
    s.Light(head, rgb, power, 19);
}

void BuildStrip(Scenery& s, uint32_t centreLine)
{
    Wear(s);
    for (const float side : kSides) {
        Rubber(s, side * kLaneOffset - kHalfTrack);
        Rubber(s, side * kLaneOffset + kHalfTrack);
        RoadLine(s, side * (kRoadHalfWidth - 0.2f), 0.16f, {kMapStart, kMapEnd}, kWhite);
        for (const float z : {-12.f, -15.f, -18.f})
            s.Mark({side * kLaneOffset, 0, z}, {1.3f, 2},
                   Worn(kWhite, 0.45f).With(s[Picture::Chevron]));
    }
    // Dashes of 4.5 m with gaps of 5.5 m.
    for (float z = kMapStart; z < kMapEnd; z += 10)
        RoadLine(s, 0, 0.16f, {z, z + 4.5f}, centreLine);
    CrossLine(s, 0, 0.4f, Worn(kWhite, 0.9f));
    StartLights(s);
    DistanceBoards(s);
    const auto arch = s.At({0, 0, kStartArchZ});
    Arch(s, "HOLESHOT", Neon(kAccent).With(s[Picture::Chevron], {1.8f, 0}).On(Layer::Overlay));
}

void BuildCrowds(Scenery& s, float floorHeight)
{
    // Lifts people, flags and tents to the floor behind the barriers; the lettering below
    // subtracts floorHeight again to stay 0.48 above the road.
    const auto raised = s.At(kAxisY * floorHeight);
    for (const float side : kSides) {
        Spectators(s, side, {-28, 60});
        for (const float z : kFinishLines)
            Spectators(s, side, {z - 26, z + 16});
        for (float z = -26; z < 64; z += 15) {
            const auto spot = s.Beside(side, kClearHalfWidth + 0.01f, z + 2.5f);
            Lettering(s, {0, 0.48f - floorHeight, 0}, 2.4f, "HOLESHOT", Paint(kCharcoal), true);
        }
        const auto optional = s.From(Detail::Low);
        for (const float z : {-16.f, 10.f, 36.f}) {
            // Shifting by side * 3 staggers the tents by 6 m across the road, so the two sides
            // don't mirror each other.
            const auto pitch = s.At({side * (kClearHalfWidth + 4), 0, z + side * 3});
            Tent(s, s.dice.Pick(kTeamColours));
        }
    }
}

// Built around its own origin with the line starting at z = 0, so it can be placed at a finish
// line of any length.
void BuildFinishGantry(Scenery& s)
{
    // Replaces the whole lighting value: fields other than these two return to their defaults.
    s.lighting = {.sky = vec3(0.9f), .bounce = vec3(0.5f)};
    const Surface checks = Paint(0xFFFFFF).With(s[Picture::Checker], {2, 2});
    s.Mark({0, 0, 1}, {kRoadHalfWidth * 2, 2}, checks.On(Layer::Overlay, 0.9f));
    Arch(s, "FINISH", Neon(kWhite).With(s[Picture::Checker], {1.8f, 1.8f}));
    for (const float side : kSides) {
        // Hangs 0.05 in front of the 0.8 m wide tower and spans 1.2 to 6.2 in height, between the
        // foot block and the girder.
        const auto tower = s.At({side * kArchHalfWidth, 0, -0.45f}, 180);
        s.Panel({0, 3.7f, 0}, {1, 5}, Neon(kWhite).With(s[Picture::Checker], {1, 1}));
    }
}

void BuildStartLamps(Scenery& s)
{
    const auto tree = s.At({0, 0, kStartLightsZ}, 180);
    for (const float side : kSides) {
        // Shares its x of 0.27 with the housings. Height stays 0 because the prop is one row, to
        // be raised to a housing's height where it is placed.
        const vec3 lens{side * 0.27f, 0, 0.15f};
        s.Panel(lens, vec2(0.3f), Neon(0xFFFFFF).With(s[Picture::Disc]).On(Layer::Overlay));
        s.Glare(lens + kAxisZ * 0.1f, 0xFFFFFF, 0.65f);
    }
}

}  // namespace forge
