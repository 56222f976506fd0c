#include "forge/art/sky/light_probe.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace forge {
namespace {

using glm::vec3;

constexpr int kFaceSize = 128;
constexpr int kFaces = 6;
constexpr int kLevels = 6;
constexpr int kSamples = 96;

/// Where a point of a face looks; `s` and `t` run from -1 to 1.
vec3 FaceDirection(int face, float s, float t)
{
    const vec3 directions[kFaces] = {{1, -t, -s}, {-1, -t, s}, {s, 1, t},
                                     {s, -1, -t}, {s, -t, 1},  {-s, -t, -1}};
    return glm::normalize(directions[face]);
}

/// One level of a cube map, face after face.
struct Cube {
    int size = 0;
    std::vector<vec3> texels;

    Cube(int faceSize, const Radiance& radiance) : size(faceSize)
    {
        const auto centre = [this](int texel) { return float(2 * texel + 1) / float(size) - 1; };
        for (int face = 0; face < kFaces; ++face)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    texels.push_back(radiance(FaceDirection(face, centre(x), centre(y))));
    }

    vec3 Toward(vec3 d) const
    {
        const vec3 a = glm::abs(d);
        if (a.x >= a.y && a.x >= a.z) return At(d.x > 0 ? 0 : 1, -d.z / d.x, -d.y / a.x);
        if (a.y >= a.z) return At(d.y > 0 ? 2 : 3, d.x / a.y, d.z / d.y);
        return At(d.z > 0 ? 4 : 5, d.x / d.z, -d.y / a.z);
    }

    vec3 At(int face, float s, float t) const
    {
        const auto texel = [this](float f) {
            return std::min(size - 1, int((f + 1) / 2 * float(size)));
        };
        return texels[size_t((face * size + texel(t)) * size + texel(s))];
    }
};

/// Directions around +z, spread as a surface of this roughness scatters light.
std::vector<vec3> Lobe(float roughness)
{
    constexpr float kGoldenAngle = std::numbers::pi_v<float> * 0.763932f;
    const float spread = std::pow(roughness, 4.f);
    std::vector<vec3> directions;
    for (int i = 0; i < kSamples; ++i) {
        const float share = (float(i) + 0.5f) / kSamples;
        const float up = 2 * (1 - share) / (1 + (spread - 1) * share) - 1;
        const float out = std::sqrt(1 - up * up);
        const float angle = kGoldenAngle * float(i);
        if (up > 0) directions.emplace_back(out * std::cos(angle), out * std::sin(angle), up);
    }
    return directions;
}

Cube Blurred(const Cube& source, float roughness)
{
    const std::vector<vec3> lobe = Lobe(roughness);
    return Cube(source.size / 2, [&](vec3 normal) {
        const vec3 pole = std::abs(normal.y) < 0.999f ? vec3(0, 1, 0) : vec3(1, 0, 0);
        const vec3 right = glm::normalize(glm::cross(pole, normal));
        const vec3 up = glm::cross(normal, right);
        vec3 sum(0);
        float weights = 0;
        for (const vec3 ray : lobe) {
            sum += ray.z * source.Toward(right * ray.x + up * ray.y + normal * ray.z);
            weights += ray.z;
        }
        return sum / weights;
    });
}

}  // namespace

AmbientCube BakeAmbientCube(const Radiance& surroundings)
{
    // Each level blurs the one before, so a few samples are enough to leave no speckle. The last
    // is as blurred as diffuse light.
    constexpr float kAddedRoughness[kLevels - 1] = {0.22f, 0.42f, 0.6f, 0.75f, 0.7f};
    Cube level(kFaceSize, surroundings);
    for (const float roughness : kAddedRoughness)
        level = Blurred(level, roughness);
    // The middle of each face, as a filtered look-up along the axis sees it.
    AmbientCube cube;
    const int half = level.size / 2;
    for (int face = 0; face < kFaces; ++face) {
        vec3 sum(0);
        for (const int y : {half - 1, half})
            for (const int x : {half - 1, half})
                sum += level.texels[size_t((face * level.size + y) * level.size + x)];
        cube[size_t(face)] = sum / 4.f;
    }
    return cube;
}

}  // namespace forge
