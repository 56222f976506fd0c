/*
 * Writes an ambient light file for each sky, baked from what it reflects, and a panorama picture
 * for a sky that has a backdrop. ForgeSkies walks the list, and the panorama takes its colour from
 * the direction that each pixel stands for.
 */
#include <numbers>

#include <fmt/format.h>

#include "forge/art/job.h"
#include "forge/art/output.h"
#include "forge/art/sky/light_probe.h"
#include "forge/art/sky/linear_color.h"
#include "forge/art/sky/skies.h"

namespace forge {
namespace {

constexpr glm::ivec2 kPanoramaPixels{4096, 512};

/// Across is the bearing; up is the root of the height, which spends most rows near the horizon.
glm::vec3 PanoramaDirection(glm::vec2 uv)
{
    const float bearing = (uv.x - 0.5f) * 2 * std::numbers::pi_v<float>;
    // Halfway up, uv.y = 0.5 gives a height of 0.25, so half the rows cover the lowest quarter.
    const float height = uv.y * uv.y;
    const float out = std::sqrt(1 - height * height);
    return {out * std::sin(bearing), height, out * std::cos(bearing)};
}

void ForgeSkies(const std::filesystem::path& output)
{
    for (const Sky& sky : Skies()) {
        const std::string stem = output / "skies" / sky.name;
        std::string ambient;
        for (const glm::vec3 light : BakeAmbientCube(sky.reflected))
            ambient += fmt::format("{} {} {}\n", light.r, light.g, light.b);
        WriteBytes(stem + ".ambient", ambient);
        // Tested after the ambient file is written, because a sky without a backdrop still lights
        // the cars.
        if (!sky.backdrop) continue;
        WritePicture(stem + ".jpg", kPanoramaPixels, [&](glm::ivec2 pixel) {
            // The half moves the sample to the pixel's centre.
            const glm::vec2 uv = (glm::vec2(pixel) + 0.5f) / glm::vec2(kPanoramaPixels);
            return ToDisplay(sky.backdrop(PanoramaDirection(uv)));
        });
    }
}

const JobRegistration kJob("skies", ForgeSkies);

}  // namespace
}  // namespace forge
