#pragma once

#include <optional>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "forge/art/cars/modelling/finish.h"

namespace forge::car_art {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Vertex {
    Vec3 position;
    Vec3 normal;
};

/// A convex polygon. Its normals say which side is the outside; its winding means nothing.
struct Face {
    std::vector<Vertex> corners;
    Finish finish = Finish::Paint;

    /// The outward normal of the face's plane; its length is twice the area.
    Vec3 AreaNormal() const;
    Vec3 Centre() const;
};

/// A loose set of faces: what the modelling operations make and work on.
struct Surface {
    std::vector<Face> faces;

    void Add(const Surface& other);
    /// Adds an evenly shaded polygon whose outside is the side nearer to `outward`.
    void AddFlat(const std::vector<Vec3>& points, Vec3 outward, Finish finish);

    /// A copy moved by a transform without uneven scaling.
    Surface Transformed(const glm::mat4& transform) const;
    Surface Moved(Vec3 offset) const;
    /// The mirror image across the car's centre plane.
    Surface Mirrored() const;

    /// The first point met along a ray.
    std::optional<Vertex> Cast(Vec3 origin, Vec3 direction) const;
};

}  // namespace forge::car_art
