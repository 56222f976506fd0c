#pragma once

#include <array>
#include <cstdint>

namespace forge {

/// The file of one layer of scenery: a header, its stretches, then four vertices for each face.
/// It is written and read by the same build, so it has the machine's byte order.
struct BakedMeshHeader {
    uint32_t stretches = 0;
    uint32_t faces = 0;
};

inline constexpr int kQualityLevels = 4;

/// The faces along one part of the strip: one draw call, skipped when out of view.
struct BakedStretch {
    uint32_t firstFace = 0;
    std::array<uint32_t, kQualityLevels> faces{};  ///< How many are drawn at each quality.
    std::array<float, 3> low{};
    std::array<float, 3> high{};
};

struct BakedVertex {
    std::array<float, 3> position;
    std::array<float, 2> spread;  ///< Offset that keeps facing the camera (m).
    float sinks;                  ///< 1 if it sinks out of sight at the end of the camera's range.
    std::array<float, 2> uv;
    std::array<float, 4> color;
};

}  // namespace forge
