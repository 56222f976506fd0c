/*
 * Holds the operations on loose polygons: measuring, adding, transforming and casting rays.
 * Polygons are cut into triangles that fan out from their first corner, both for their area and
 * for ray hits. The corner normals, not the winding, decide the outside, so a mirrored copy needs
 * no reordering of its corners.
 */
#include "forge/art/cars/modelling/surface.h"

#include <limits>

#include <glm/ext/matrix_transform.hpp>

namespace forge::car_art {
namespace {

/// Where a ray crosses the plane of a triangle, as the weights of `b` and `c` and a distance.
std::optional<Vec3> Crossing(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c)
{
    constexpr float kSlack = 1e-4f;  // Rays along a shared edge must not slip through.
    const Vec3 across = glm::cross(direction, c - a);
    const float determinant = glm::dot(b - a, across);
    // A determinant near zero means that the ray runs along the plane or the triangle has
    // collapsed. Its sign is not tested, so triangles are hit from either side.
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const Vec3 along = glm::cross(origin - a, b - a);
    const Vec3 crossing =
        Vec3(glm::dot(origin - a, across), glm::dot(direction, along), glm::dot(c - a, along)) /
        determinant;
    const bool inside =
        crossing.x >= -kSlack && crossing.y >= -kSlack && crossing.x + crossing.y <= 1 + kSlack;
    // The distance counts in lengths of `direction`: with a direction 2 long, 1.5 means 3 m.
    // Negative ones lie behind the origin.
    if (!inside || crossing.z < 0) return std::nullopt;
    return crossing;
}

}  // namespace

Vec3 Face::AreaNormal() const
{
    const Vec3 first = corners[0].position;
    Vec3 area(0);
    // The summed corner normals only pick the sign of the result. At least two corners must exist.
    Vec3 outward = corners[0].normal + corners[1].normal;
    for (size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].position - first, corners[i].position - first);
        outward += corners[i].normal;
    }
    return glm::dot(area, outward) < 0 ? -area : area;
}

Vec3 Face::Centre() const
{
    Vec3 sum(0);
    for (const Vertex& corner : corners) {
        sum += corner.position;
    }
    return sum / static_cast<float>(corners.size());
}

void Surface::Add(const Surface& other)
{
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
}

void Surface::AddFlat(const std::vector<Vec3>& points, Vec3 outward, Finish finish)
{
    Face face{.corners = {}, .finish = finish};
    for (const Vec3& point : points) {
        // `outward` stands in as the normal until AreaNormal has used it to choose a side, so it
        // need be neither a unit vector nor square to the polygon.
        face.corners.push_back({point, outward});
    }
    const Vec3 area = face.AreaNormal();
    if (glm::length(area) < 1e-8f) return;
    for (Vertex& corner : face.corners) {
        corner.normal = glm::normalize(area);
    }
    faces.push_back(std::move(face));
}

Surface Surface::Transformed(const glm::mat4& transform) const
{
    Surface result = *this;
    for (Face& face : result.faces) {
        for (Vertex& corner : face.corners) {
            corner.position = Vec3(transform * glm::vec4(corner.position, 1));
            // The zero keeps translation out of normals. They go through the same matrix as
            // positions, which holds for turns, mirroring and even scaling only.
            corner.normal = glm::normalize(Vec3(transform * glm::vec4(corner.normal, 0)));
        }
    }
    return result;
}

Surface Surface::Moved(Vec3 offset) const
{
    return Transformed(glm::translate(glm::mat4(1), offset));
}

Surface Surface::Mirrored() const
{
    return Transformed(glm::scale(glm::mat4(1), {-1, 1, 1}));
}

std::optional<Vertex> Surface::Cast(Vec3 origin, Vec3 direction) const
{
    std::optional<Vertex> hit;
    float nearest = std::numeric_limits<float>::max();
    for (const Face& face : faces) {
        const Vertex& a = face.corners[0];
        for (size_t i = 2; i < face.corners.size(); ++i) {
            const Vertex& b = face.corners[i - 1];
            const Vertex& c = face.corners[i];
            const auto at = Crossing(origin, direction, a.position, b.position, c.position);
            // Of two hits at the same distance, the one found first stays.
            if (!at || at->z >= nearest) continue;
            nearest = at->z;
            const Vec3 normal =
                a.normal * (1 - at->x - at->y) + b.normal * at->x + c.normal * at->y;
            hit = Vertex{origin + direction * nearest, glm::normalize(normal)};
        }
    }
    return hit;
}

}  // namespace forge::car_art
