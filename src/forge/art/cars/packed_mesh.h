#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec4.hpp>

#include "forge/art/cars/modelling/surface.h"

namespace forge::car_art {

/// One vertex as car.vert reads it.
struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    glm::vec4 color;
    Vec2 surface;  ///< Metalness and roughness.
    Vec2 effect;   ///< Glow and pattern.
};

/// Indexed triangles, counter-clockwise from outside, sorted by material slot.
struct PackedMesh {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::array<std::uint32_t, kSlotCount> slotIndexCounts{};
    Vec3 lowest{std::numeric_limits<float>::max()};
    Vec3 highest{std::numeric_limits<float>::lowest()};
};

PackedMesh Pack(const Surface& surface);

/// The same mesh with fewer triangles, none of them further than `error` (m) from the original;
/// the borders between finishes and the creases stay where they are.
PackedMesh Simplified(const PackedMesh& mesh, float error);

/// The four wheels of a car, or their callipers, in one mesh, which costs one draw for each slot
/// instead of four. `wheels` are the front and the rear left one about its hub, and `hubs` the left
/// hubs on the car. Each vertex keeps the number of its wheel (front left, front right, rear left,
/// rear right) in its colour's alpha, for wheel.vert to place it where that wheel stands; the
/// bounds hold the wheels however they turn.
PackedMesh FourWheels(const std::array<PackedMesh, 2>& wheels, const std::array<Vec3, 2>& hubs);

}  // namespace forge::car_art
