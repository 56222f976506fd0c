/*
 * Makes convex outlines and trims them with half-planes. `Borders` turns an outline into one
 * half-plane per edge, and `Clipped` cuts an outline by one of them; `Inset` combines the two. The
 * outlines must be convex, because a half-plane can only describe an edge that has the whole shape
 * on one side.
 */
#include "forge/art/cars/modelling/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace forge::car_art {
namespace {

constexpr float kShortestEdgeMetres = 1e-4f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

}  // namespace

// The points must differ, or the normal has no direction. For a = (0, 0), b = (2, 0) and `towards`
// = (1, 1), `inward` is (0, 1) and the offset 0, so the point (1, 3) has depth 3.
HalfPlane HalfPlane::Through(Vec2 a, Vec2 b, Vec2 towards)
{
    Vec2 inward = glm::normalize(Vec2(a.y - b.y, b.x - a.x));
    if (glm::dot(inward, towards) < 0) inward = -inward;
    return {inward, glm::dot(inward, a)};
}

std::vector<HalfPlane> Borders(const Outline& outline)
{
    // The mean of the corners lies inside a convex outline, which makes it a guide to the inner
    // side in either winding.
    const Vec2 centre = std::accumulate(outline.begin(), outline.end(), Vec2(0)) /
                        static_cast<float>(outline.size());
    std::vector<HalfPlane> borders;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        if (glm::distance(a, b) < kShortestEdgeMetres) continue;
        borders.push_back(HalfPlane::Through(a, b, centre - a));
    }
    return borders;
}

Outline Circle(Vec2 centre, float radius, int sides)
{
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / sides;
        circle.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return circle;
}

Outline Rectangle(Vec2 from, Vec2 to)
{
    return {from, {to.x, from.y}, to, {from.x, to.y}};
}

Outline ConvexHull(std::vector<Vec2> points)
{
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int chain = 0; chain < 2; ++chain) {
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            // Each pass builds one side of the hull, the second over the reversed points. `start`
            // stops the second pass from removing corners of the first. Corners that do not turn
            // left are dropped, and with them duplicates and points along a straight edge.
            while (hull.size() >= start + 2 &&
                   Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 1e-7f) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of a pass is also the first of the next, so it is removed here.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline Stroke(Vec2 a, Vec2 b, float width)
{
    const Vec2 along = glm::normalize(b - a) * width / 2.f;
    const Vec2 across(-along.y, along.x);
    // A little overhang closes the gap where two strokes meet at an angle.
    a -= along / 2.f;
    // `along` is half the width long, so each end gains a quarter of it: 0.01 for a stroke 0.04
    // wide.
    b += along / 2.f;
    return {a - across, b - across, b + across, a + across};
}

Outline Rounded(const Outline& outline, float radius)
{
    if (radius <= 0) return outline;
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](size_t neighbour) {
            const Vec2 edge = outline[neighbour % outline.size()] - corner;
            // The cap keeps the cuts at both ends of an edge from meeting, and leaves at least 16%
            // of it straight.
            return corner + edge * std::min(0.42f, radius / glm::length(edge));
        };
        // Adding the size before subtracting 1 avoids wrapping below zero at the first corner.
        const Vec2 from = towards(i + outline.size() - 1);
        const Vec2 to = towards(i + 1);
        rounded.insert(rounded.end(), {from, (from + to) / 4.f + corner / 2.f, to});
    }
    return rounded;
}

Outline Clipped(const Outline& outline, const HalfPlane& keep)
{
    Outline clipped;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const float depthA = keep.Depth(a);
        const float depthB = keep.Depth(b);
        if (depthA >= 0) clipped.push_back(a);
        // Depths of 3 and -1 put the new corner three quarters of the way along. A corner exactly
        // on the line is already kept, and the strict test avoids adding it twice.
        if (depthA * depthB < 0) clipped.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
    }
    return clipped;
}

Outline Inset(const Outline& outline, float distance)
{
    Outline inset = outline;
    // The borders come from the original outline, so every edge moves by the full distance. Too
    // large a distance leaves an empty outline.
    for (const HalfPlane& border : Borders(outline)) {
        inset = Clipped(inset, {border.inward, border.offset + distance});
    }
    return inset;
}

}  // namespace forge::car_art
