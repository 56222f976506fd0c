#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace modes {

/// The rival teams of the career and their drivers, in racing order.
struct CareerOpponentNames {
    static constexpr int kTeamCount = 10;

    using NameLists = std::array<std::vector<std::string_view>, kTeamCount>;

    static const NameLists names;
    static constexpr std::array<std::string_view, kTeamCount> teamNames = {
        "LosAztecas", "B52S",      "Patriots",   "The14Ks", "Renegades",
        "Playboys",   "BlueHawks", "VarioNuevo", "Takeda",  "Reapers"};

    static int OpponentCount(int team);

    /// How much of the career the player has completed, in whole percent.
    static int GetCareerPercentage();
};

}  // namespace modes
