#pragma once

#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/vec3.hpp>

namespace forge {

inline constexpr float kDisplayGamma = 2.2f;

/// The linear light of a display colour written 0xRRGGBB.
inline glm::vec3 Linear(uint32_t rgb)
{
    const auto channel = [rgb](int shift) {
        return std::pow(float((rgb >> shift) & 0xFF) / 255, kDisplayGamma);
    };
    return {channel(16), channel(8), channel(0)};
}

/// Linear light as a display shows it; light above 1 stays above 1.
inline glm::vec3 ToDisplay(glm::vec3 light)
{
    return glm::pow(glm::max(light, 0.f), glm::vec3(1 / kDisplayGamma));
}

}  // namespace forge
