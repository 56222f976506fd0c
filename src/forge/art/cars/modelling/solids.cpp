/*
 * Builds the basic solids of car parts, either as grids of points joined by quads or, for prisms
 * and boxes, as flat polygons. Grid shapes go through QuadsOf, which drops collapsed quads, and
 * then through Shaded, which sums the quads' normals where they share a point. Lathe fixes its
 * outside by the order of its profile, while Blob and Tube leave that choice to Loft. Grids that
 * close around an axis repeat their first column as their last, and the welding by position in
 * Shaded hides the seam.
 */
#include "forge/art/cars/modelling/solids.h"

#include <array>
#include <cmath>
#include <map>

namespace forge::car_art {
namespace {

/// A point and a panel: the corners that share one normal.
using WeldKey = std::array<long, 4>;

WeldKey KeyOf(Vec3 point, int panel)
{
    // One step is 0.05 mm, so 0.1 and 0.10001 both become 2000 and weld although the floats
    // differ.
    constexpr float kStepsPerMetre = 2e4f;
    const Vec3 steps = point * kStepsPerMetre;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z), panel};
}

struct Quad {
    std::array<Vec3, 4> points;
    Vec3 area;
    Cell cell;
};

std::vector<Quad> QuadsOf(const Grid& grid, const CellRule& rule)
{
    std::vector<Quad> quads;
    for (size_t row = 0; row + 1 < grid.size(); ++row) {
        for (size_t column = 0; column + 1 < grid[row].size(); ++column) {
            const std::array points = {grid[row][column], grid[row][column + 1],
                                       grid[row + 1][column + 1], grid[row + 1][column]};
            // The cross product of the diagonals is twice as long as the quad's area, and it still
            // works when two corners coincide, as at the pole of a blob.
            const Vec3 area = glm::cross(points[2] - points[0], points[3] - points[1]);
            if (glm::length(area) < 1e-8f) continue;
            quads.push_back({points, area, rule(static_cast<int>(row), static_cast<int>(column))});
        }
    }
    return quads;
}

/// `side` is 1 or -1: the side of the quads that is the outside.
Surface Shaded(const std::vector<Quad>& quads, float side)
{
    // Each quad adds a vector as long as the root of its `area`, so four times the area weighs
    // twice as much. All sums must be complete before the first corner is shaded, hence two
    // passes.
    std::map<WeldKey, Vec3> normals;
    for (const Quad& quad : quads) {
        // Wide quads outweigh narrow ones, so that panels stay flat and their edges do the turning.
        const Vec3 weighted = quad.area * side / std::sqrt(glm::length(quad.area));
        for (const Vec3& point : quad.points) {
            normals.try_emplace(KeyOf(point, quad.cell.panel), 0.f).first->second += weighted;
        }
    }
    Surface surface;
    for (const Quad& quad : quads) {
        Face face{.corners = {}, .finish = quad.cell.finish};
        for (size_t i = 0; i < quad.points.size(); ++i) {
            const Vec3 point = quad.points[i];
            // Leaving out a corner that coincides with the next turns a quad at a pole into a
            // triangle.
            if (glm::distance(point, quad.points[(i + 1) % 4]) < 1e-5f) continue;
            const Vec3 sum = normals.at(KeyOf(point, quad.cell.panel));
            // Normals of opposite quads can cancel out, and normalizing a zero sum would give NaN.
            const Vec3 normal = glm::length(sum) > 1e-6f ? sum : quad.area * side;
            face.corners.push_back({point, glm::normalize(normal)});
        }
        if (face.corners.size() >= 3) surface.faces.push_back(std::move(face));
    }
    return surface;
}

float Angle(int step, int sides)
{
    // The remainder makes the last step land exactly on the first: of 12 sides, step 12 gives
    // angle 0, not a rounded full turn.
    return 2 * kPi * static_cast<float>(step % sides) / static_cast<float>(sides);
}

/// Two unit vectors square to `direction` and to each other, the second pointing as far up as can
/// be.
std::pair<Vec3, Vec3> Frame(Vec3 direction)
{
    // Within about 11 degrees of the vertical, the cross product with the y axis gets too short to
    // rely on, so the z axis takes over.
    const Vec3 reference = std::abs(direction.y) > 0.98f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Vec3 across = glm::normalize(glm::cross(direction, reference));
    return {across, glm::cross(across, direction)};
}

}  // namespace

Surface Loft(const Grid& grid, Vec3 inside, const CellRule& rule)
{
    const auto quads = QuadsOf(grid, rule);
    float facing = 0;
    for (const Quad& quad : quads) {
        // The whole grid gets one side by a vote in which large and distant quads count most, so
        // single quads of a hollow shape may still face `inside`.
        facing += glm::dot(quad.area, (quad.points[0] + quad.points[2]) / 2.f - inside);
    }
    return Shaded(quads, facing < 0 ? -1.f : 1.f);
}

Surface Loft(const Grid& grid, Finish finish)
{
    Vec3 sum(0);
    for (const auto& row : grid) {
        for (const Vec3& point : row) {
            sum += point;
        }
    }
    const Vec3 middle = sum / static_cast<float>(grid.size() * grid[0].size());
    return Loft(grid, middle, [finish](int, int) { return Cell{finish}; });
}

Surface Lathe(const std::vector<LathePoint>& profile, int sides)
{
    Grid grid;
    for (const LathePoint& point : profile) {
        auto& row = grid.emplace_back();
        for (int step = 0; step <= sides; ++step) {
            const float angle = Angle(step, sides);
            row.emplace_back(point.x, point.radius * std::cos(angle),
                             point.radius * std::sin(angle));
        }
    }
    // A quad takes the band of its later row, so the band of the first profile point is never
    // read.
    return Shaded(QuadsOf(grid, [&](int row, int) { return profile[row + 1].band; }), -1);
}

Surface Box(Vec3 centre, Vec3 size, Finish finish)
{
    const Vec3 from = centre - size / 2.f;
    const Vec3 to = centre + size / 2.f;
    return Prism(Rectangle({from.z, from.y}, {to.z, to.y}), from.x, to.x, finish);
}

Surface Blob(Vec3 centre, Vec3 size, float squareness, Finish finish, int sides)
{
    const auto bulge = [squareness](float value) {
        // The cosine of a quarter turn is about -4e-8 in floats, and the power 0.15 would blow
        // that up to 0.08. Squareness 1 gives that power, which lifts 0.5 to 0.9.
        if (std::abs(value) < 1e-5f) return 0.f;
        return std::copysign(std::pow(std::abs(value), 1 - 0.85f * squareness), value);
    };
    Grid grid;
    for (int level = 0; level <= sides / 2; ++level) {
        const float latitude = Angle(level, sides);
        const float girth = bulge(std::sin(latitude));
        auto& row = grid.emplace_back();
        for (int step = 0; step <= sides; ++step) {
            const float angle = Angle(step, sides);
            const Vec3 unit(girth * bulge(std::cos(angle)), bulge(std::cos(latitude)),
                            girth * bulge(std::sin(angle)));
            row.push_back(centre + unit * size / 2.f);
        }
    }
    return Loft(grid, finish);
}

Surface Tube(const std::vector<Vec3>& path, float radius, Finish finish, int sides)
{
    Grid grid;
    // The path needs at least two points, the first two of them distinct.
    Vec3 up = Frame(glm::normalize(path[1] - path[0])).second;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 direction =
            glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        const Vec3 across = glm::normalize(glm::cross(direction, up));
        // Each ring inherits `up` from the ring before, which keeps the tube from twisting between
        // rings in a bend.
        up = glm::cross(across, direction);
        auto& row = grid.emplace_back();
        for (int step = 0; step <= sides; ++step) {
            const float angle = Angle(step, sides);
            row.push_back(path[i] + radius * (across * std::cos(angle) + up * std::sin(angle)));
        }
    }
    return Loft(grid, finish);
}

Surface Prism(const Outline& outline, float fromX, float toX, Finish finish)
{
    Surface prism;
    std::vector<Vec3> near;
    std::vector<Vec3> far;
    for (const Vec2& point : outline) {
        near.emplace_back(fromX, point.y, point.x);
        far.emplace_back(toX, point.y, point.x);
    }
    prism.AddFlat(near, {fromX - toX, 0, 0}, finish);
    prism.AddFlat(far, {toX - fromX, 0, 0}, finish);
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        // In a convex outline the corner two places on lies inward of this edge, so the outside is
        // found for either winding.
        const Vec3 outward = near[i] - near[(i + 2) % outline.size()];
        prism.AddFlat({near[i], near[next], far[next], far[i]}, outward, finish);
    }
    return prism;
}

Surface Aimed(const Surface& solid, Vec3 position, Vec3 direction)
{
    const Vec3 axis = glm::normalize(direction);
    const auto [across, up] = Frame(axis);
    // The columns send x to `axis`, y to `up` and z to `across`; a direction of +x therefore turns
    // nothing.
    return solid.Transformed({{axis, 0}, {up, 0}, {across, 0}, {position, 1}});
}

}  // namespace forge::car_art
