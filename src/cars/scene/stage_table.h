#pragma once

#include <array>

namespace cars {

/// A figure that follows the equipped stage of a part.
struct StageTable {
    static constexpr int kTopStage = 4;

    float stock = 0;  ///< For a part with no stage equipped.
    std::array<float, kTopStage + 1> stages{};

    static constexpr bool IsStage(int stage) { return stage >= 0 && stage <= kTopStage; }
    constexpr float At(int stage) const { return IsStage(stage) ? stages[stage] : stock; }
};

}  // namespace cars
