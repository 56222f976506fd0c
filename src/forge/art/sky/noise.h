#pragma once

#include <glm/vec2.hpp>

namespace forge {

/// A repeatable value in [0, 1) for a cell of a grid.
float CellNoise(int x, int y);

/// Smooth noise in [0, 1] with features one unit wide. It repeats every `period` units.
float SmoothNoise(glm::vec2 point, int period = 4096);

/// Layers of ever finer smooth noise, in [0, 1]: clouds, rock, stains.
float FractalNoise(glm::vec2 point, int octaves, int period = 4096);

}  // namespace forge
