#pragma once

#include <array>
#include <vector>

#include "menu/model/prize.h"

namespace menu {

/// The prizes of the daily ladder, from the table "menu/ad_offer".
struct AdOfferData {
    std::array<std::vector<Prize>, AdOfferPlayerData::kStepCount> steps;

    static const AdOfferData& Get();

    /// What a step pays: its currencies grow with the rival team that the career has reached.
    std::vector<Prize> PrizesOf(int step, int careerTeam) const;
};

/// Pays the next step of the ladder, which must have one left, and saves. Gives what it paid.
std::vector<Prize> ClaimAdOfferStep();

}  // namespace menu
