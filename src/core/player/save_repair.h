#pragma once

#include "core/player/saved_game.h"

/// A save may be old, cut short or edited by hand. These bring a record that was just read into
/// the ranges that the game indexes by, and leave a sound one exactly as it is.
namespace core {

/// False if every car can be driven.
bool RemoveUnusableCars(Cars& cars);
/// For a car from elsewhere. False if it is beyond repair.
bool MakeUsable(cars::BoughtCar& car);

void Repair(Cars& cars);
void Repair(Profile& profile);
void Repair(modes::RaceSriesData& series);
void Repair(modes::LadderData& ladder);
void Repair(std::optional<modes::SpecialEventsData>& event);
void Repair(modes::CareerData& career);
void Repair(modes::DailyBattleData& battle);
void Repair(std::vector<menu::JobsDataPlayer>& jobs);
/// No more than a quick race's entry and the most that its bets can come to; an empty one is none.
void Repair(std::optional<online::HeldStake>& stake);

inline void Repair(menu::RateData&) {}

}  // namespace core
