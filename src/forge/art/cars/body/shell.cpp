#include "forge/art/cars/body/shell.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "forge/art/cars/modelling/projector.h"
#include "forge/art/cars/modelling/solids.h"

namespace forge::car_art {
namespace {

/// One contour line around the body.
struct Level {
    float share;              ///< Of the height between the sill and the start of the upper edge.
    float turn;               ///< How far round the upper edge it lies (quarter turns).
    float sideInset, hollow;  ///< The second is scaled by the body's `sculpt`.
    float noseInset, rake;    ///< The second is scaled by the body's `noseRake`.
    float tailInset;
    int panel;  ///< Of the band above this line.
};

constexpr std::array kLevels = {
    Level{0.00f, 0, 0.034f, 0.0f, 0.035f, 0.00f, 0.130f, 0},
    Level{0.11f, 0, 0.018f, 0.0f, 0.015f, 0.00f, 0.070f, 1},
    Level{0.22f, 0, 0.022f, 1.0f, 0.025f, 0.00f, 0.035f, 1},
    Level{0.42f, 0, 0.004f, 0.8f, 0.004f, 0.00f, 0.004f, 1},
    Level{0.60f, 0, 0.000f, 0.3f, 0.000f, 0.08f, 0.000f, 1},
    Level{0.80f, 0, 0.006f, 0.0f, 0.008f, 0.50f, 0.030f, 2},
    Level{1.00f, 0, 0.040f, 0.0f, 0.020f, 1.00f, 0.042f, 2},
    Level{1.00f, 0.36f, 0.046f, 0.0f, 0.026f, 1.15f, 0.046f, 2},
    Level{1.00f, 0.70f, 0.048f, 0.0f, 0.030f, 1.25f, 0.048f, 2},
    Level{1.00f, 1.00f, 0.048f, 0.0f, 0.030f, 1.30f, 0.050f, 2},
};

/// Shares of the half width at which nose, top and tail are divided.
constexpr std::array kColumns = {0.f, 0.22f, 0.42f, 0.52f, 0.68f, 0.85f, 1.f};
constexpr int kRidgeColumn = 2;
constexpr int kCornerSteps = 5;
constexpr int kFlankSteps = 20;
/// Contour points before the first corner begins.
constexpr int kEndPoints = kColumns.size() - 1;

/// One contour line on the unbent block, from the middle of the nose to the middle of the tail.
std::vector<Vec3> Contour(const BodyForm& form, const Level& level)
{
    const Proportions& shape = form.shape;
    const float inwards = 1 - std::cos(level.turn * kPi / 2);
    const float downwards = 1 - std::sin(level.turn * kPi / 2);
    const float side = form.halfWidth - level.sideInset - inwards * shape.shoulder;
    const float nose = form.noseZ - level.noseInset - level.rake * shape.noseRake -
                       inwards * shape.noseRound * 1.3f;
    const float tail = form.tailZ + level.tailInset + inwards * shape.tailRound;
    const float noseCorner = std::min(shape.noseCorner, side * 0.7f);
    const float tailCorner = std::min(shape.tailCorner, side * 0.7f);

    std::vector<Vec3> contour;
    const auto add = [&](float x, float z, float edge) {
        const float top = form.TopY(x, z);
        const float y = glm::mix(form.SillY(z), top - edge, level.share);
        contour.emplace_back(x, y + edge * (1 - downwards), z);
    };
    for (int i = 0; i < kEndPoints; ++i) {
        add(kColumns[i] * (side - noseCorner), nose, shape.noseRound);
    }
    for (int step = 0; step < kCornerSteps; ++step) {
        const float angle = kPi / 2 * static_cast<float>(step) / kCornerSteps;
        add(side - noseCorner * (1 - std::sin(angle)), nose - noseCorner * (1 - std::cos(angle)),
            glm::mix(shape.shoulder, shape.noseRound, std::cos(angle)));
    }
    for (int step = 0; step < kFlankSteps; ++step) {
        const float z =
            glm::mix(nose - noseCorner, tail + tailCorner, static_cast<float>(step) / kFlankSteps);
        const float betweenArches = glm::smoothstep(0.2f, 0.75f, form.front.z - std::abs(z));
        add(side - level.hollow * shape.sculpt * betweenArches, z, shape.shoulder);
    }
    for (int step = 0; step <= kCornerSteps; ++step) {
        const float angle = kPi / 2 * static_cast<float>(step) / kCornerSteps;
        add(side - tailCorner * (1 - std::cos(angle)), tail + tailCorner * (1 - std::sin(angle)),
            glm::mix(shape.shoulder, shape.tailRound, std::sin(angle)));
    }
    for (int i = kEndPoints - 1; i >= 0; --i) {
        add(kColumns[i] * (side - tailCorner), tail, shape.tailRound);
    }
    return contour;
}

/// Bonnet and deck: lines across the car from each point of the highest contour.
Grid TopGrid(const BodyForm& form, const std::vector<Vec3>& edge)
{
    const float noseZ = edge.front().z;
    const float cowlZ = form.Along(form.shape.cowl);
    Grid grid;
    for (size_t i = kEndPoints; i + kEndPoints < edge.size(); ++i) {
        const float z = edge[i].z;
        const float ridge = form.shape.sculpt * 0.55f * glm::smoothstep(0.f, 0.5f, noseZ - z) *
                            glm::smoothstep(-0.6f, 0.f, z - cowlZ);
        auto& row = grid.emplace_back();
        for (size_t column = 0; column < kColumns.size(); ++column) {
            const float x = kColumns[column] * edge[i].x;
            row.emplace_back(x, form.TopY(x, z) + (column <= kRidgeColumn ? ridge : 0), z);
        }
    }
    return grid;
}

Grid Bent(Grid grid, const BodyForm& form)
{
    for (auto& row : grid) {
        for (Vec3& point : row) {
            point = form.Bend(point);
        }
    }
    return grid;
}

/// The arch's outline in (z, y), from the sill ahead of the wheel over the top to the sill behind.
std::vector<Vec2> ArchLine(const BodyForm& form, const Axle& axle, float margin)
{
    constexpr int kSteps = 14;
    const float radius = axle.archRadius + margin;
    std::vector<Vec2> line;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi * static_cast<float>(step) / kSteps;
        line.emplace_back(axle.z + radius * std::cos(angle),
                          axle.radius + radius * std::sin(angle));
    }
    const auto foot = [&](Vec2 above) {
        return Vec2(above.x, std::min(form.SillY(above.x) + 0.002f, above.y - 0.01f));
    };
    line.insert(line.begin(), foot(line.front()));
    line.push_back(foot(line.back()));
    return line;
}

/// The point of the flank at (z, y). Beyond the body, the nearest one found towards the hub.
Vertex OnFlank(const Surface& shell, Vec2 point, const Axle& axle)
{
    const Vec2 hub(axle.z, axle.radius + 0.15f);
    for (float share = 0; share < 1; share += 0.04f) {
        const Vec2 probe = glm::mix(point, hub, share);
        if (const auto hit = shell.Cast({3, probe.y, probe.x}, {-1, 0, 0})) {
            return {{hit->position.x, share < 0.2f ? probe.y : point.y, probe.x}, hit->normal};
        }
    }
    return {{axle.hubX, point.y, point.x}, {1, 0, 0}};
}

/// Shades a lip at its roots as the flank is shaded there, so that it swells out without a seam.
void BlendInto(Surface& lip, const std::vector<Vertex>& roots)
{
    for (Face& face : lip.faces) {
        for (Vertex& corner : face.corners) {
            const auto root = std::ranges::find(roots, corner.position, &Vertex::position);
            if (root != roots.end()) corner.normal = root->normal;
        }
    }
}

Surface ArchLip(const Surface& shell, const BodyForm& form, const Axle& axle, Finish lip)
{
    const float flare = form.shape.flare;
    const auto opening = ArchLine(form, axle, 0);
    const auto edge = ArchLine(form, axle, 0.022f);
    const auto root = ArchLine(form, axle, 0.06f + flare);
    const float wellX = axle.hubX - axle.tyreWidth / 2 - 0.06f;
    Grid grid(5);
    std::vector<Vertex> roots;
    for (size_t i = 0; i < opening.size(); ++i) {
        roots.push_back(OnFlank(shell, root[i], axle));
        const float bodyX = OnFlank(shell, opening[i], axle).position.x;
        const float x = glm::mix(bodyX, form.halfWidth, 0.6f) + flare;
        grid[0].push_back(roots.back().position);
        grid[1].emplace_back(x - 0.002f, edge[i].y, edge[i].x);
        grid[2].emplace_back(x, opening[i].y, opening[i].x);
        grid[3].emplace_back(wellX, opening[i].y, opening[i].x);
        grid[4].emplace_back(wellX, form.shape.clearance, axle.z);
    }
    Surface arch = Loft(grid, {-5, axle.radius, axle.z}, [lip](int row, int) {
        return Cell{row < 2 ? lip : Finish::Void, row};
    });
    if (lip == Finish::Paint) BlendInto(arch, roots);
    return arch;
}

}  // namespace

Surface BuildShell(const BodyForm& form)
{
    Grid walls;
    for (const Level& level : kLevels) {
        walls.push_back(Contour(form, level));
    }
    const Vec3 inside(0, form.beltY / 2, 0);
    Surface shell = Loft(Bent(walls, form), inside, [](int row, int) {
        return Cell{Finish::Paint, kLevels[row].panel};
    });
    shell.Add(Loft(Bent(TopGrid(form, walls.back()), form), inside, [](int, int column) {
        return Cell{Finish::Paint, column < kRidgeColumn ? 0 : 1};
    }));
    return shell;
}

Surface CutArches(Surface& shell, const BodyForm& form, Finish lip)
{
    Surface arches;
    for (const Axle& axle : {form.front, form.rear}) {
        arches.Add(ArchLip(shell, form, axle, lip));
        Outline opening = ArchLine(form, axle, 0.012f);
        opening.front().y = opening.back().y = 0;
        Projector::Side(axle.hubX - axle.tyreWidth / 2).Cut(shell, opening);
    }
    return arches;
}

}  // namespace forge::car_art
