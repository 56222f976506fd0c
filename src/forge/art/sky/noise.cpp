/*
 * Hashes grid cells into repeatable values, blends the four around a point into smooth noise, and
 * sums ever finer, weaker layers of it, with no stored state.
 */
#include "forge/art/sky/noise.h"

#include <cmath>
#include <cstdint>

namespace forge {
namespace {

float Ease(float t)
{
    return t * t * (3 - 2 * t);
}

int Wrapped(int cell, int period)
{
    // In C++ the remainder of a negative cell is not positive: -1 with period 8 gives -1, then 7.
    const int rest = cell % period;
    return rest < 0 ? rest + period : rest;
}

}  // namespace

float CellNoise(int x, int y)
{
    uint32_t hash = uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u + 0x165667B1u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    // Keeps 24 bits, which a float holds exactly, so the result can't round up to 1.
    return float((hash ^ (hash >> 15)) >> 8) / float(1 << 24);
}

float SmoothNoise(glm::vec2 point, int period)
{
    const float left = std::floor(point.x);
    const float bottom = std::floor(point.y);
    const int x0 = Wrapped(int(left), period);
    const int y0 = Wrapped(int(bottom), period);
    const int x1 = x0 + 1 == period ? 0 : x0 + 1;
    const int y1 = y0 + 1 == period ? 0 : y0 + 1;
    const float across = Ease(point.x - left);
    const float low = CellNoise(x0, y0) * (1 - across) + CellNoise(x1, y0) * across;
    const float high = CellNoise(x0, y1) * (1 - across) + CellNoise(x1, y1) * across;
    return low + (high - low) * Ease(point.y - bottom);
}

float FractalNoise(glm::vec2 point, int octaves, int period)
{
    float sum = 0;
    float weights = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * SmoothNoise(point, period);
        weights += weight;
        weight *= 0.52f;
        point = point * 2.f + glm::vec2(17.3f, 5.7f);
        // The point has doubled, so the period must too, or the layers would no longer repeat
        // together.
        period *= 2;
    }
    return sum / weights;
}

}  // namespace forge
