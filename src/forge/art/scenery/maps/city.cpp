/*
 * Fills one Scenery with a neon-lit city street along +z. BuildCity sets the lighting and ground,
 * has Roadside line both sides with lamps, palms, buildings and distant towers, then adds the
 * overpasses, the light tunnel, the bridge and the big wheel. The spans kTunnel and kBridge tie
 * these together: Roadside reads them to leave room for what LightTunnel and Bridge build there.
 * Choices come from s.dice in sequence, so a roll added to one helper alters what is built after
 * it.
 */
#include "forge/art/scenery/maps/strip.h"

namespace forge {
namespace {

constexpr float kKerbHeight = 0.15f;
// Distance from the middle of the road to the shop fronts. The road surface ends here too, and
// blade signs are measured back from it, so all of these move together.
constexpr float kFrontage = 14;
constexpr float kShopHeight = 4.6f;
constexpr vec2 kFacadeTile{22, 26};
constexpr vec2 kTunnel{470, 650};
constexpr vec2 kBridge{930, 1390};

constexpr uint32_t kPink = 0xFF3CA0;
constexpr uint32_t kCyan = 0x30D8FF;
// Pink and cyan are listed twice, so each is picked two times in eight.
constexpr uint32_t kNeons[] = {kPink, kCyan, 0xFFB030, 0xA070FF, 0xFF5030, 0x40FFB0, kPink, kCyan};
constexpr Picture kFacades[] = {Picture::Offices, Picture::Flats, Picture::Ribbons,
                                Picture::Curtain};
constexpr std::string_view kShopNames[] = {"NOODLES", "ARCADE", "OPEN 24H", "KARAOKE",
                                           "TUNING",  "DINER",  "CINEMA",   "NITRO"};
constexpr std::string_view kBladeNames[] = {"HOTEL", "CLUB", "SUSHI", "BAR", "JAZZ"};

bool Within(float z, vec2 span, float margin = 0)
{
    return z > span.x - margin && z < span.y + margin;
}

Surface Facade(Scenery& s)
{
    const uint32_t tints[] = {0xFFFFFF, 0xE0D0FF, 0xFFD8F0, 0xC8F0FF};
    return Neon(s.dice.Pick(tints), s.dice.Between(0.6f, 1.1f))
        .With(s[s.dice.Pick(kFacades)], kFacadeTile);
}

/// How strongly a blade sign's halo shows in the wet road.
constexpr float kSignHaloReflection = 3.2f;
/// The width of that reflection, in widths of the sign: its halo is three.
constexpr float kSignStreakWidth = 1.5f;

/// A sign that sticks out over the pavement and faces the oncoming cars.
void BladeSign(Scenery& s, float side, float z)
{
    const uint32_t rgb = s.dice.Pick(kNeons);
    const float height = s.dice.Between(6.5f, 10);
    const vec2 size{height / 4, height};
    // The sign's outer edge stays 0.4 m from the shop front whatever its width, and the rolled 5.5
    // to 9 is the height of its lower edge, since half the height is added to it.
    const vec3 centre{side * (kFrontage - size.x / 2 - 0.4f), s.dice.Between(5.5f, 9) + height / 2,
                      z};
    const Tile letters = s.atlas.Column(s.dice.Pick(kBladeNames));
    s.Box(centre - kAxisY * (height / 2 + 0.25f), {size.x + 0.4f, height + 0.5f, 0.4f},
          Neon(rgb, 0.8f));
    s.Light(centre, rgb, 1.1f, 20);
    for (const float yaw : {0.f, 180.f}) {
        const auto face = s.At(centre, yaw);
        s.Panel(kAxisZ * 0.3f, size + 0.16f, Neon(rgb, 0.02f));
        s.Panel(kAxisZ * 0.4f, size, HotNeon(rgb, 0.25f).With(letters).On(Layer::Overlay));
        const auto optional = s.From(Detail::Low);
        const Surface halo = Neon(rgb, 0.3f).With(s[Picture::Halo]);
        s.Panel(kAxisZ * 0.6f, {size.x * 3, height * 1.6f}, halo.On(Layer::Glow));
        // The wet road draws it out into a streak, which adds up the light of both halos: a
        // camera sees the copy of the one that faces it, twice as bright.
        s.Panel(kAxisZ * 0.6f, {size.x * kSignStreakWidth, height * 1.6f},
                halo.On(Layer::Reflection).Reflected(2 * kSignHaloReflection));
    }
}

void ShopFront(Scenery& s, float width)
{
    const uint32_t rgb = s.dice.Pick(kNeons);
    const uint32_t interiors[] = {0xFFD8A0, 0xFFC080, 0xC0E8FF, rgb};
    const uint32_t interior = s.dice.Pick(interiors);
    s.Panel({0, kShopHeight / 2, 0.1f}, {width, kShopHeight},
            Neon(interior).With(s[Picture::Shops], {14, 0}));
    s.Box({0, kShopHeight - 0.7f, 0.7f}, {width - 1, 0.5f, 1.4f}, Paint(0x303048));
    s.Box({0, kShopHeight - 0.8f, 1.4f}, {width - 1, 0.16f, 0.12f}, Neon(rgb, 1.3f));
    s.Light({0, 3, 2.5f}, interior, 0.9f, 13);

    const auto sign = s.At({s.dice.Around(width / 5), kShopHeight + 1.2f, 1.4f});
    Sign(s, {}, 7, s.dice.Pick(kShopNames), Neon(s.dice.Pick(kNeons), 1.8f), Neon(0x0C0A18));
}

void Building(Scenery& s, float side, float z, float width)
{
    constexpr float kDepth = 24;
    const float height = s.dice.Between(16, 52);
    // This must come before the lot's frame is set, because BladeSign takes its place in the
    // strip's coordinates. For a building 20 m wide at 100, the sign falls between 91 and 100, in
    // the half that drivers reach first.
    BladeSign(s, side, z - width / 2 + s.dice.Between(1, width / 2));
    const auto lot = s.Beside(side, kFrontage, z);
    s.Box({0, 0, -kDepth / 2}, {width, kShopHeight, kDepth}, Paint(0x585070));
    s.Box({0, kShopHeight, -kDepth / 2}, {width, height, kDepth}, Facade(s));
    ShopFront(s, width);

    const Surface trim = Neon(s.dice.Pick(kNeons), 1.1f);
    const float roof = kShopHeight + height;
    s.Box({0, roof, -kDepth / 2}, {width + 0.8f, 0.5f, kDepth + 0.8f},
          s.dice.Chance(0.5f) ? trim : Paint(0x585070));
    if (s.dice.Chance(0.35f))
        s.Box({-side * width / 2, kShopHeight, 0}, {0.3f, height, 0.3f}, trim);
    // Ledges come at 11.1, 17.6 and 24.1 m, as far as the roof allows; the limit of 30 stops a
    // fourth.
    for (float y = kShopHeight + 6.5f; y < std::min(roof, 30.f); y += 6.5f) {
        const auto optional = s.From(Detail::Medium);
        s.Box({0, y, 0.2f}, {width + 0.3f, 0.35f, 0.7f}, Paint(0x686088));
    }
    // The screen is for three buildings in ten. Anything meant for every building has to go above
    // this return.
    if (!s.dice.Chance(0.3f)) return;
    // The turn is toward the oncoming cars on either side. It swings one end of the 10.4 m screen
    // back by about 2.76 m, so standing 2.6 m out just brings that end to the wall.
    const auto screen = s.At({0, s.dice.Between(14, 18), 2.6f}, -side * 32);
    s.Box({0, -2.9f, -0.3f}, {10.4f, 5.8f, 0.4f}, Neon(0x0C0A18));
    s.Panel({}, {10, 5.4f}, Neon(0xFFFFFF).With(s[Picture::Poster]));
}

void Tower(Scenery& s, vec3 base, float height)
{
    const auto far = s.From(Detail::Landmark);
    const float width = s.dice.Between(30, 44);
    Surface facade = Facade(s);
    facade.repeat *= 1.6f;
    const uint32_t crown = s.dice.Pick(kNeons);
    s.Box(base, {width, height * 0.8f, width}, facade);
    s.Box(base + kAxisY * height * 0.8f, {width + 1, 1.6f, width + 1}, Neon(crown, 1.3f));
    s.Box(base + kAxisY * height * 0.8f, {width * 0.65f, height * 0.2f, width * 0.65f}, facade);
    s.Lathe(base, {{1.4f, height}, {0.3f, height + 26}}, 3, Neon(0x686088));
    s.Glare(base + kAxisY * (height + 26), 0xFF3030, 5);
}

void Overpass(Scenery& s, float z, std::string_view destination)
{
    const auto at = s.At({0, 0, z}, 180);
    const Surface concrete = Paint(0x9088A8).With(s[Picture::Concrete], {8, 0});
    s.Box({0, 9.6f, 0}, {80, 1.8f, 7}, concrete);
    s.Panel({0, 9.7f, 3.6f}, {80, 0.2f}, Neon(kCyan, 1.3f).Reflected(0.5f));
    Sign(s, {0, 10.4f, 3.8f}, 7, destination, Neon(kWhite), Neon(0x0C6848));
    for (const float side : kSides)
        s.Box({side * 11, 0, 0}, {1.6f, 9.6f, 3}, concrete);
    // Five carriages, with centres from -34 to 19.6: each is 13 m long, which leaves gaps of 0.4
    // m.
    for (float x = -34; x < 20; x += 13.4f) {
        s.Box({x, 11.5f, 1.5f}, {13, 3, 2.8f}, Paint(0xE0E0F0));
        s.Panel({x, 13.3f, 3}, {12, 1.4f}, Neon(0xFFF0D0).With(s[Picture::Shops]));
    }
}

void LightTunnel(Scenery& s)
{
    const vec2 frame[] = {{-8.4f, 0}, {-8.4f, 5.5f}, {-5, 9.2f},
                          {5, 9.2f},  {8.4f, 5.5f},  {8.4f, 0}};
    for (float z = kTunnel.x; z <= kTunnel.y; z += 10) {
        const float share = (z - kTunnel.x) / (kTunnel.y - kTunnel.x);
        // With a frame every 10 m from 470 to 650, the first six are cyan, the next six violet and
        // the last seven pink.
        const uint32_t rgb = share < 0.33f ? kCyan : share < 0.66f ? 0xA070FF : kPink;
        for (size_t i = 0; i + 1 < std::size(frame); ++i) {
            s.Beam({frame[i], z}, {frame[i + 1], z}, 0.16f, HotNeon(rgb, 0.25f));
            const vec3 along{frame[i + 1] - frame[i], 0};
            const vec3 across = glm::normalize(vec3(-along.y, along.x, 0)) * 1.5f;
            s.Quad(vec3(frame[i], z - 0.2f) - across / 2.f, across, along,
                   Neon(rgb, 0.4f).With(s[Picture::Halo].Stretched()).On(Layer::Glow).Reflected(1));
            // A thicker, dim casing, slightly larger than the frame and behind it as drivers
            // approach, so that it backs the bright tube without covering it.
            s.Beam({frame[i] * 1.04f, z + 0.4f}, {frame[i + 1] * 1.04f, z + 0.4f}, 0.6f,
                   Neon(rgb, 0.05f));
        }
        s.Light({0, 6, z}, rgb, 1, 16);
    }
}

void Bridge(Scenery& s)
{
    constexpr float kPylonHeight = 74;
    const auto far = s.From(Detail::Landmark);
    const float span = kBridge.y - kBridge.x;
    for (const float z : {kBridge.x + span / 4, kBridge.y - span / 4}) {
        for (const float side : kSides) {
            const vec3 top{side * 2, kPylonHeight, z};
            s.Beam({side * 15, 0, z}, top, 3, Neon(0x8078C0, 0.25f));
            s.Beam({side * 13.8f, 0, z - 1.7f}, top - vec3(side, 0, 1.7f), 0.5f, Neon(kPink, 1.4f));
            // The pylons stand at 1045 and 1275, so a reach of 112 keeps the cables within the
            // bridge's span and leaves 6 m between the two fans. The longest cables are fixed
            // highest, 3.6 m below the top, and the one at reach 0 lowest, 26 m below, so that
            // they do not cross.
            for (float reach = -112; reach <= 112; reach += 16)
                s.Beam({side * 11, 0, z + reach}, top - kAxisY * (26 - std::abs(reach) / 5), 0.13f,
                       HotNeon(kCyan, 0.1f));
        }
        s.Box({0, 26, z}, {20, 2.6f, 2.6f}, Neon(0x8078C0, 0.2f));
        s.Glare({0, kPylonHeight + 2, z}, 0xFF3030, 5);
    }
}

void BigWheel(Scenery& s)
{
    constexpr int kCabins = 20;
    constexpr float kRadius = 56;
    const auto far = s.From(Detail::Landmark);
    // This is at 1200, within the bridge's span, where Roadside leaves out buildings and sets the
    // towers at least 210 m away, so the wheel has open space around it.
    const auto at = s.At({-95, 0, kBridge.x + 270}, 160);
    const vec3 hub{0, kRadius + 8, 0};
    const auto rim = [&](int i) { return hub + vec3(OnCircle(float(i) / kCabins) * kRadius, 0); };
    for (int i = 0; i < kCabins; ++i) {
        // For the last cabin, rim(i + 1) is a whole turn, which is the first cabin's place again
        // and closes the ring.
        s.Beam(rim(i), rim(i + 1), 1.3f, Neon(kPink, 1.4f));
        s.Beam(hub, rim(i), 0.6f, Neon(i % 2 ? kCyan : 0xA070FF));
        s.Glare(rim(i), 0xFFD090, 6, 0.12f);
    }
    for (const float side : kSides)
        s.Beam({side * 22, 0, 3}, hub, 2.4f, Neon(0x8078C0));
}

void Palm(Scenery& s, vec3 base)
{
    const auto optional = s.From(Detail::Medium);
    const float height = s.dice.Between(6, 8);
    s.Lathe(base, {{0.22f, 0}, {0.13f, height}}, 5, Paint(0x786050));
    Plant(s, base + kAxisY * (height - 2.6f), vec2(5.4f), Picture::Palm);
}

void Roadside(Scenery& s, float side)
{
    const float middle = (kMapStart + kMapEnd) / 2;
    s.Box({side * 11.2f, 0, middle}, {6.4f, kKerbHeight, kMapEnd - kMapStart}, Paint(0x605C70));
    for (float z = kMapStart; z < kMapEnd; z += 10) {
        const auto at = s.Beside(side, kClearHalfWidth + 0.1f, z);
        s.Panel({0, 0.74f, 0}, {6, 0.07f}, Neon(side > 0 ? kCyan : kPink, 1.5f).Reflected(0.7f));
    }
    // The left side starts 16 m after the right, half the spacing, so the lamps alternate evenly
    // along the road. Each palm goes midway between two lamps of its own side.
    for (float z = kMapStart + 9 + side * 8; z < kMapEnd; z += 32) {
        if (Within(z, kTunnel, 6)) continue;
        if (!Within(z, kBridge, 20)) Palm(s, {side * 10.4f, 0, z + 16});
        const auto at = s.Beside(side, 8.6f, z);
        StreetLamp(s, 0xFFE2B8, 3.4f);
    }
    // The step is at the end of the body because it depends on the rolled width. It must run even
    // where the bridge keeps a building out, or the loop would never get past that span.
    for (float z = kMapStart; z < kMapEnd;) {
        const float width = s.dice.Between(18, 30);
        if (!Within(z + width / 2, kBridge, 20)) Building(s, side, z + width / 2, width);
        z += width + (s.dice.Chance(0.2f) ? 12 : 0.6f);
    }
    for (float z = kMapStart; z < kMapEnd + 300; z += s.dice.Between(70, 120)) {
        // Even the nearest tower, 62 m out and up to 44 m wide, stays behind the buildings, which
        // end 38 m from the middle of the road.
        const float distance =
            Within(z, kBridge, 40) ? s.dice.Between(210, 420) : s.dice.Between(62, 170);
        Tower(s, {side * distance, 0, z}, s.dice.Between(90, 210));
    }
}

}  // namespace

void BuildCity(Scenery& s)
{
    // This replaces the whole Lighting, its list of lamps included, so it has to come before
    // anything that adds a light.
    s.lighting = {.sky = Linear(0x6468A8), .bounce = Linear(0x604878)};
    s.Ground({-kFrontage, kMapStart - 300}, {kFrontage, kMapEnd + 600}, {0x44464E, 0, 0, 0.4f});
    for (const float side : kSides) {
        s.Ground({side * kFrontage, kMapStart - 300}, {side * 900, kMapEnd + 600},
                 {0x242C50, 0, 1, 1});
        Roadside(s, side);
    }
    BuildStrip(s, kWhite);
    BuildCrowds(s, kKerbHeight);
    Barriers(s, {kMapStart, kMapEnd}, 0x9C9CAC, 0x787888, 2);
    s.Light({0, 7, -3}, 0xE0E8FF, 1.3f, 18);
    s.Light({0, 6, 22}, 0xFFF4E0, 1.5f, 14);
    Overpass(s, 140, "DOWNTOWN");
    Overpass(s, 760, "HARBOUR");
    Overpass(s, 1720, "DOWNTOWN");
    LightTunnel(s);
    Bridge(s);
    BigWheel(s);
    // Stands in the middle of the road beyond the end of the map, closing off the view along the
    // street.
    Tower(s, {0, 0, kMapEnd + 60}, 260);
}

}  // namespace forge
