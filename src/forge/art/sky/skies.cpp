/*
 * Paints sky backdrops and the surroundings to be reflected, as functions from a unit direction to
 * linear light. A backdrop starts from a vertical gradient and passes through cloud, mountain and
 * skyline layers. Each layer returns the sky it was given where it covers nothing, so calls run
 * from far to near. Outdoors puts ground under a backdrop, CityReflected adds signs and lamps to
 * that, and Room draws the indoor ones. No state is kept between calls; Skies hands out the table.
 */
#include "forge/art/sky/skies.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include <glm/geometric.hpp>

#include "forge/art/sky/linear_color.h"
#include "forge/art/sky/noise.h"

namespace forge {
namespace {

using glm::mix;
using glm::smoothstep;
using glm::vec2;
using glm::vec3;

/// The bearing of a direction as a share of a full turn; 0.5 is straight down the strip.
float Bearing(vec3 d)
{
    // +x gives 0.75 and -x gives 0.25. The jump from 1 to 0 lies straight back, at -z, so a
    // pattern laid along the bearing must repeat over a full turn or show a seam there.
    return std::atan2(d.x, d.z) / (2 * std::numbers::pi_v<float>)+0.5f;
}

/// 1 between `from` and `to`, 0 outside, with edges `soft` wide.
float Band(float value, float from, float to, float soft)
{
    return smoothstep(from - soft, from, value) * (1 - smoothstep(to, to + soft, value));
}

struct Stop {
    float height;
    vec3 color;
};

// Needs at least one stop, in rising order of height. Outside their range the nearest end's colour
// holds. Square roots are mixed and squared again, which keeps the blend darker than a linear one:
// halfway from 0 to 1 gives 0.25.
vec3 Gradient(float height, std::initializer_list<Stop> stops)
{
    const Stop* below = stops.begin();
    for (const Stop& stop : stops) {
        // The first stop has none below it, so it is passed over; its share would divide by zero.
        if (height < stop.height && &stop != below) {
            const float share = (height - below->height) / (stop.height - below->height);
            const vec3 shade = mix(glm::sqrt(below->color), glm::sqrt(stop.color), share);
            return shade * shade;
        }
        below = &stop;
    }
    return below->color;
}

/// A glow around a direction that halves `width` radians away from it.
float Halo(vec3 d, vec3 centre, float width)
{
    const vec3 offset = d - centre;
    return 1 / (1 + glm::dot(offset, offset) / (width * width));
}

struct Clouds {
    vec2 scale;
    float threshold;  ///< Noise level at which cloud begins; higher leaves more clear sky.
    float softness;
    vec3 lit;
    vec3 shaded;
    vec3 sun;
};

vec3 WithClouds(vec3 sky, vec3 d, const Clouds& clouds)
{
    // Projects the direction onto a flat layer overhead, which crowds the clouds together towards
    // the horizon. The 0.16 keeps the divisor above zero at d.y = 0 and limits the crowding.
    const vec2 point = vec2(d.x, d.z) / (d.y + 0.16f) * clouds.scale + 40.f;
    const float density = FractalNoise(point, 6);
    if (density < clouds.threshold) return sky;
    const vec2 toSun = vec2(clouds.sun.x, clouds.sun.z) * 0.12f - vec2(d.x, d.z) * 0.16f;
    // Compares the density here with a second sample shifted towards the sun. Thinner cloud on
    // that side means light gets in, so this spot is lit; thicker cloud shades it.
    const float light = smoothstep(-0.09f, 0.09f, density - FractalNoise(point + toSun, 4));
    const float cover = smoothstep(clouds.threshold, clouds.threshold + clouds.softness, density);
    return mix(sky, mix(clouds.shaded, clouds.lit, light), cover * smoothstep(0.f, 0.09f, d.y));
}

struct Range {
    int peaks;     ///< Around the whole horizon.
    float height;  ///< Sine of the highest peak's elevation.
    vec3 lit;
    vec3 shaded;
    vec3 haze;
    float snowLine = 1;
};

vec3 WithMountains(vec3 sky, vec3 d, const Range& range)
{
    if (d.y > range.height) return sky;
    // Runs from 0 to `peaks` over a full turn, and the noise repeats after `peaks`, so the ridge
    // joins up behind the viewer.
    const float along = Bearing(d) * float(range.peaks);
    const float profile = FractalNoise({along, float(range.peaks)}, 6, range.peaks);
    // Keeps the crest between 5% and 100% of `height`, which is why the early return above can't
    // cut off a peak. At height 0.085 a profile of 0.5 gives 0.54 of it, about 0.046.
    const float crest = range.height * glm::clamp((profile - 0.1f) * 1.35f, 0.05f, 1.f);
    const float cover = smoothstep(0.f, 0.0012f, crest - d.y);
    if (cover == 0) return sky;

    const vec2 face{along * 3, d.y * float(range.peaks) * 0.7f};
    const int period = range.peaks * 3;
    const float relief = FractalNoise(face, 5, period);
    const float slope = FractalNoise(face + vec2(0.12f, 0.05f), 5, period) - relief;
    const float light = smoothstep(-0.05f, 0.05f, slope);
    // Relief moves the snow line up or down by at most 0.035, so its edge is ragged. The default
    // line of 1 is far above the ranges that keep it, and they get no snow.
    const float snow = smoothstep(0.f, 0.005f, d.y + (relief - 0.5f) * 0.07f - range.snowLine);
    const vec3 rock = mix(mix(range.shaded, range.lit, light),
                          mix(Linear(0xA4BBDD), Linear(0xF8F8FC), light), snow);
    return mix(sky, mix(range.haze, rock, smoothstep(-0.004f, range.height * 0.55f, d.y)), cover);
}

struct Skyline {
    int towers;
    float height;
    vec3 wall;
    vec3 haze;
    float windows;  ///< Brightness of the lit ones.
};

vec3 WithSkyline(vec3 sky, vec3 d, const Skyline& skyline)
{
    const float along = Bearing(d) * float(skyline.towers);
    const int tower = int(along);
    // `towers` should be a multiple of ten, as 260, 170 and 330 are: the period is a whole-number
    // division, and a remainder would break the join at the seam.
    const float district = SmoothNoise({along / 10, 3}, skyline.towers / 10);
    const float roof = skyline.height * (0.25f + 0.75f * district) *
                       (0.25f + 0.75f * std::pow(CellNoise(tower, skyline.towers), 2.f));
    const float inset = std::abs(glm::fract(along) - 0.5f);
    // `inset` is the distance from the tower's middle, 0 to 0.5. Every third tower has a thin mast
    // 1.2 times its roof height, the outer parts step down to 0.9, and beyond 0.45 is the gap to
    // the next tower.
    const float top = roof * (inset < 0.04f && tower % 3 == 0 ? 1.2f : inset < 0.3f ? 1 : 0.9f);
    if (d.y > top || inset > 0.45f) return sky;

    // Windows are cells of one grid over the whole sky. Adding `towers` shifts the rows, so two
    // skylines in the same sky don't light the same cells.
    const float lamp = CellNoise(int(Bearing(d) * 2048), int(d.y * 420) + skyline.towers);
    const vec3 tint = tower % 3 == 0 ? Linear(0x7FDFFF) : Linear(0xFFD090);
    const float lit = d.y < roof * 0.88f && inset < 0.38f ? smoothstep(0.68f, 1.f, lamp) : 0;
    return mix(skyline.haze, skyline.wall + tint * lit * skyline.windows,
               smoothstep(-0.005f, skyline.height * 0.45f, d.y));
}

vec3 City(vec3 d)
{
    const vec3 haze = Linear(0x5A2C78);
    const vec3 moon = glm::normalize(vec3(0.13f, 0.3f, 1));
    vec3 sky = Gradient(d.y, {{0, haze},
                              {0.06f, Linear(0x7A3080)},
                              {0.2f, Linear(0x2C1E5E)},
                              {0.45f, Linear(0x0E1232)},
                              {1, Linear(0x05060F)}});
    const float star = CellNoise(int(Bearing(d) * 4096), int(d.y * 700));
    sky += smoothstep(0.9985f, 1.f, star) * Band(d.y, 0.3f, 0.7f, 0.15f) * 0.5f;
    sky += Linear(0x8FA8FF) * 0.3f * Halo(d, moon, 0.05f);
    sky = WithClouds(sky, d, {{0.9f, 1.6f}, 0.5f, 0.3f, Linear(0x5E3478), Linear(0x1A1538), moon});
    // Painted after the clouds, so the moon's disc covers them, but before the skylines, which can
    // hide it.
    const float disc = 1 - smoothstep(0.026f, 0.028f, glm::distance(d, moon));
    if (disc > 0) sky = mix(sky, vec3(0.55f + 0.7f * FractalNoise(vec2(d) * 70.f, 3)), disc);
    sky = WithSkyline(sky, d, {260, 0.2f, Linear(0x3A2264), haze, 0.22f});
    return WithSkyline(sky, d, {170, 0.15f, Linear(0x241848), haze, 0.5f});
}

vec3 Desert(vec3 d)
{
    const vec3 haze = Linear(0xEBC9A6);
    vec3 sky = Gradient(d.y, {{0, haze},
                              {0.05f, Linear(0xEDD5BC)},
                              {0.16f, Linear(0x93BCD8)},
                              {0.4f, Linear(0x3A7EC2)},
                              {1, Linear(0x1A4890)}});
    // A wide faint glow plus a narrow one nine times as strong, for the sun itself. Both are added
    // before the clouds, which can therefore cover the sun.
    sky += Linear(0xFFE2B0) * (0.3f * Halo(d, kDesertSun, 0.25f) + 9 * Halo(d, kDesertSun, 0.015f));
    sky = WithClouds(sky, d,
                     {{0.5f, 1.5f}, 0.52f, 0.3f, Linear(0xFFF1E0), Linear(0xDDC2BE), kDesertSun});
    sky = WithMountains(sky, d, {22, 0.085f, Linear(0xCDA79C), Linear(0xAE9AA6), haze});
    return WithMountains(sky, d, {34, 0.045f, Linear(0xD29870), Linear(0xA67C72), haze});
}

vec3 Airport(vec3 d)
{
    const vec3 haze = Linear(0xBCD2E2);
    vec3 sky = Gradient(d.y, {{0, haze},
                              {0.06f, Linear(0xB4D2EC)},
                              {0.22f, Linear(0x62A2E4)},
                              {0.5f, Linear(0x2E6ECC)},
                              {1, Linear(0x18469C)}});
    sky += vec3(0.25f * Halo(d, kAirportSun, 0.2f) + 9 * Halo(d, kAirportSun, 0.015f));
    sky = WithClouds(sky, d, {{1.3f, 1.3f}, 0.54f, 0.09f, vec3(1), Linear(0xB2C2DC), kAirportSun});
    sky = WithMountains(sky, d, {31, 0.19f, Linear(0x8A9FBC), Linear(0x6480AC), haze, 0.085f});
    return WithMountains(sky, d, {28, 0.04f, Linear(0x6E9490), Linear(0x587E8C), haze});
}

vec3 Port(vec3 d)
{
    const vec3 haze = Linear(0xD98A68);
    const float sunward = Halo(d, kPortSun, 0.75f);
    vec3 sky = Gradient(d.y, {{0, haze},
                              {0.05f, mix(Linear(0xD0808A), Linear(0xFFA850), sunward)},
                              {0.18f, mix(Linear(0x7A6498), Linear(0xE8806A), sunward)},
                              {0.4f, Linear(0x444A8A)},
                              {1, Linear(0x161F48)}});
    const vec3 lining = mix(Linear(0xD8788A), Linear(0xFFB868), sunward);
    sky = WithClouds(sky, d, {{0.6f, 1.5f}, 0.48f, 0.2f, lining, Linear(0x583E6A), kPortSun});
    // Unlike in Desert and Airport, the sun comes after the clouds here and shines over them. The
    // last factor fades the glow out just below the horizon.
    sky += Linear(0xFFB050) * 1.1f * Halo(d, kPortSun, 0.075f) * smoothstep(-0.01f, 0.04f, d.y);
    sky += Linear(0xFFF0C0) * 3.f * (1 - smoothstep(0.024f, 0.031f, glm::distance(d, kPortSun)));
    sky = WithMountains(sky, d, {16, 0.055f, Linear(0xA8687A), Linear(0x986078), haze});
    return WithSkyline(sky, d, {330, 0.05f, Linear(0x80506C), haze, 0.3f});
}

/// A daylight sky over plain ground, with the dark line of the roadside that shapes a car's flank.
vec3 Outdoors(vec3 d, vec3 (*backdrop)(vec3), vec3 ground, float brightness)
{
    const vec3 below = mix(ground, vec3(0.05f), smoothstep(0.05f, 0.35f, -d.y));
    if (d.y < -0.01f) return below;
    // The blend below starts at -0.01, so height is held at 0 or more: the backdrop is never asked
    // about a direction under the horizon.
    const vec3 above = backdrop(glm::normalize(vec3(d.x, std::max(d.y, 0.f), d.z)));
    const float grey = (above.r + above.g + above.b) / 3;
    return mix(below, mix(above, vec3(grey), 0.25f) * brightness, smoothstep(-0.01f, 0.03f, d.y));
}

vec3 CityReflected(vec3 d)
{
    const vec3 neon[] = {Linear(0xFF3CA0), Linear(0x30D8FF), Linear(0xFFB070), Linear(0x8A60FF)};
    const float along = Bearing(d) * 28;
    // 28 signs around the turn, with tops between 0.08 and 0.48. Each fills the upper 40% of its
    // height, and 28 being a multiple of four keeps the colours in step across the seam.
    const float height = 0.08f + 0.4f * CellNoise(int(along), 7);
    const float sign =
        Band(glm::fract(along), 0.25f, 0.75f, 0.1f) * Band(d.y, height * 0.6f, height, 0.02f);
    const float lamps = Band(std::abs(d.x), 0.42f, 0.5f, 0.04f) * smoothstep(0.3f, 0.5f, d.y);
    return Outdoors(d, City, Linear(0x2A2440), 2.5f) + Linear(0x5A6490) * std::max(d.y, 0.f) +
           neon[int(along) % 4] * sign * 3.5f + Linear(0xDCE8FF) * lamps * 3.f;
}

/// A dark room with a long soft box overhead and strip lights along the walls.
vec3 Room(vec3 d, vec3 wall, vec3 leftStrip, vec3 rightStrip)
{
    vec3 light = Gradient(d.y, {{-1, wall * 0.25f},
                                {-0.02f, wall * 0.5f},
                                {0.f, wall * 0.15f},
                                {0.03f, wall * 2.2f},
                                {0.45f, wall},
                                {1, wall * 1.4f}});
    // Dividing by d.y projects the direction onto a ceiling one unit up. The lamps end where d.y
    // is about 0.4, so this limit leaves no visible edge and keeps the division away from zero.
    if (d.y > 0.2f) {
        const vec2 ceiling = glm::abs(vec2(d.x, d.z) / d.y);
        const float length = Band(ceiling.y, 0, 1.5f, 0.25f);
        light += vec3(4.5f) * Band(ceiling.x, 0, 0.38f, 0.1f) * length;
        light += vec3(3.f) * Band(ceiling.x, 1.15f, 1.4f, 0.08f) * length;
    }
    const float flanks = Band(d.y, 0.1f, 0.19f, 0.025f) * smoothstep(0.45f, 0.7f, std::abs(d.x));
    const float ends = Band(d.y, 0.16f, 0.36f, 0.06f) * Band(std::abs(d.x), 0, 0.3f, 0.1f);
    return light + (d.x > 0 ? leftStrip : rightStrip) * flanks * 3.f + vec3(1.6f) * ends;
}

// The two indoor entries have a null backdrop, so callers must check for it before calling; the
// last function is set for all six.
const Sky kSkies[] = {
    {"Studio", nullptr, [](vec3 d) { return Room(d, vec3(0.2f), vec3(1), vec3(1)); }},
    {"Showroom", nullptr,
     [](vec3 d) { return Room(d, Linear(0x646C80), Linear(0xFFC0A0), Linear(0xB8DCFF)); }},
    {"City", City, CityReflected},
    {"Desert", Desert, [](vec3 d) { return Outdoors(d, Desert, Linear(0xA87850), 2); }},
    {"Airport", Airport, [](vec3 d) { return Outdoors(d, Airport, Linear(0x687460), 2); }},
    {"Port", Port, [](vec3 d) { return Outdoors(d, Port, Linear(0x584850), 2.8f); }},
};

}  // namespace

std::span<const Sky> Skies()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kSkies;
}

}  // namespace forge
