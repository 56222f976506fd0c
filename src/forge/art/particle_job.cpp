/*
 * Paints two square sprites, smoke and spark, from one formula and registers the job that writes
 * them.
 */
#include <QImage>
#include <glm/geometric.hpp>

#include "forge/art/job.h"
#include "forge/art/output.h"
#include "forge/art/sky/noise.h"

namespace forge {
namespace {

constexpr int kSpritePixels = 128;

/// A white sprite that fades toward its rim; `billows` is how lumpy it is, from 0 to 1.
QImage Sprite(float billows)
{
    QImage sprite(kSpritePixels, kSpritePixels, QImage::Format_ARGB32);
    for (int y = 0; y < kSpritePixels; ++y)
        for (int x = 0; x < kSpritePixels; ++x) {
            // Pixel centres run from about -0.992 to 0.992, so the rim is a circle that touches
            // the picture's edges.
            const glm::vec2 at = (glm::vec2(x, y) + 0.5f) * (2.f / kSpritePixels) - 1.f;
            const float lump = FractalNoise(at * 2.6f + 9.f, 4);
            const float body = 1 - glm::smoothstep(0.f, 1.f, glm::length(at));
            // With billows 0 this is body squared, a smooth glow; with 1 the noise scales body,
            // capped at full opacity.
            const float opacity = glm::mix(body * body, std::min(1.f, body * lump * 1.9f), billows);
            // With billows 1, a lump of 0 gives 178 and a lump of 1 gives 255.
            const int shade = int(255 * (1 - billows * 0.3f * (1 - lump)));
            sprite.setPixel(x, y, qRgba(shade, shade, shade, int(255 * opacity)));
        }
    return sprite;
}

void ForgeParticles(const std::filesystem::path& output)
{
    WritePicture(output / "particles/smoke.png", Sprite(1));
    WritePicture(output / "particles/spark.png", Sprite(0));
}

const JobRegistration kJob("particles", ForgeParticles);

}  // namespace
}  // namespace forge
