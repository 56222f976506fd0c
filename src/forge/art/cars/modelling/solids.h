#pragma once

#include <functional>
#include <numbers>
#include <vector>

#include "forge/art/cars/modelling/outline.h"

namespace forge::car_art {

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Rows of equal length, to be joined by quads.
using Grid = std::vector<std::vector<Vec3>>;

/// How one quad of a grid is drawn. Shading is smooth within a panel and creased between panels.
struct Cell {
    Finish finish = Finish::Paint;
    int panel = 0;
};
using CellRule = std::function<Cell(int row, int column)>;

/// Joins a grid by quads whose outside is, on the whole, the side away from `inside`.
Surface Loft(const Grid& grid, Vec3 inside, const CellRule& rule);
/// A smooth loft around its own middle.
Surface Loft(const Grid& grid, Finish finish);

/// One step of a turned profile; the finish and panel are those of the band that ends here.
struct LathePoint {
    float radius;
    float x;
    Cell band = {};
};
/// Turns a profile about the x axis. With the radius rising, the outside faces +x.
Surface Lathe(const std::vector<LathePoint>& profile, int sides);

Surface Box(Vec3 centre, Vec3 size, Finish finish);
/// Between an ellipsoid (`squareness` 0) and a box (1).
Surface Blob(Vec3 centre, Vec3 size, float squareness, Finish finish, int sides = 12);
Surface Tube(const std::vector<Vec3>& path, float radius, Finish finish, int sides = 6);
/// A (z, y) outline made solid from `fromX` to `toX`.
Surface Prism(const Outline& outline, float fromX, float toX, Finish finish);
/// Turns a solid built along +x to point along `direction`, and puts it at `position`.
Surface Aimed(const Surface& solid, Vec3 position, Vec3 direction);

}  // namespace forge::car_art
