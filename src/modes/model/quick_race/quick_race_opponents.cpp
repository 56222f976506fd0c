/*
 * Reads the quick-race tables from a loaded asset. The lookups by difficulty go through
 * GetOpponentDataForBuild, which picks the block they read. Entries are returned by reference,
 * while the reaction time and the drive layout are drawn anew at each call.
 */
#include "modes/model/quick_race/quick_race_opponents.h"

#include <algorithm>

#include "base/random.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/probabilities_items.h"
#include "core/model/race_options.h"
#include "engine/scene/assets.h"

namespace modes {

using core::RaceDifficulty;

float ReactionTime::GetReactionTime() const
{
    return base::RandomFloat(min, max);
}

const QuickRaceOpponents& QuickRaceOpponents::Get()
{
    return engine::LoadAsset<QuickRaceOpponents>("QuickRaceOpponents");
}

const OpponentDataForBuild& QuickRaceOpponents::GetOpponentDataForBuild(
    RaceDifficulty difficulty) const
{
    // A negative index becomes a huge unsigned one, so a single comparison catches both ends.
    const auto index = static_cast<std::size_t>(base::Index(difficulty));
    return this->*kByDifficulty[index < std::size(kByDifficulty) ? index : 0];  // Else Easy.
}

const OpponentDataForBuild::Entries& QuickRaceOpponents::GetOpponentValues(
    RaceDifficulty difficulty, cars::CarType carType) const
{
    const int last = static_cast<int>(std::size(OpponentDataForBuild::kClasses)) - 1;
    // There are nine lists, so ranks are held to 0 to 8: a rank of 9 reads the class A list.
    const int rank = std::clamp(cars::ConvertCarClass::Rank(carType), 0, last);
    return GetOpponentDataForBuild(difficulty).*OpponentDataForBuild::kClasses[rank];
}

int QuickRaceOpponents::GetPercentage(RaceDifficulty difficulty) const
{
    return GetOpponentDataForBuild(difficulty).percentageMin;
}

float QuickRaceOpponents::GetReactionTime(RaceDifficulty difficulty) const
{
    return GetOpponentDataForBuild(difficulty).reactionTime.GetReactionTime();
}

std::string QuickRaceOpponents::GetOpponentLayout(RaceDifficulty difficulty) const
{
    constexpr std::array kLayouts{"AWD", "FWD", "RWD"};
    const OpponentDataForBuild& data = GetOpponentDataForBuild(difficulty);
    if (!data.haveTraction) return {};
    // The order must match `kLayouts`, because the drawn index picks the name.
    const std::array weights{data.chanceAWD, data.chanceFWD, data.chanceRWD};
    return kLayouts.at(core::ProbabilitiesItems::GetIntegerItems(weights, true));
}

}  // namespace modes
