#pragma once

#include <vector>

#include "forge/art/cars/modelling/surface.h"

namespace forge::car_art {

/// A convex shape in a plane, in either winding.
using Outline = std::vector<Vec2>;

/// The points on one side of a line.
struct HalfPlane {
    Vec2 inward;  ///< Of length 1.
    float offset;

    /// The side of the line through `a` and `b` to which `towards` points.
    static HalfPlane Through(Vec2 a, Vec2 b, Vec2 towards);
    /// How far inside a point lies; negative outside.
    float Depth(Vec2 point) const { return glm::dot(point, inward) - offset; }
};

/// The half-planes whose common part is the outline.
std::vector<HalfPlane> Borders(const Outline& outline);

Outline Circle(Vec2 centre, float radius, int sides);
Outline Rectangle(Vec2 from, Vec2 to);
Outline ConvexHull(std::vector<Vec2> points);
/// The straight stroke from `a` to `b`.
Outline Stroke(Vec2 a, Vec2 b, float width);

/// With each corner cut back by up to `radius` and curved.
Outline Rounded(const Outline& outline, float radius);
Outline Clipped(const Outline& outline, const HalfPlane& keep);
Outline Inset(const Outline& outline, float distance);

}  // namespace forge::car_art
