#pragma once

#include "race/model/race_rewards.h"
#include "race/model/record_button_data.h"

/// What the race set up in RaceBuilder does to the player's records once it is over.
namespace race {

/// Advances the mode, the quests and the statistics, pays `total`, and saves it all in one step.
void UpdateProfile(bool win, Reward total);

/// Adds the race's length to the distance driven, and saves when `update` is set.
void UpdateDistanceDrive(bool update);

/// Pays what an ad adds to a total that has been paid already, and saves.
void PayAdReward(Reward total, float adMultiplicator);

/// Walking out of a daily battle's race costs a life.
void ForfeitRace();

/// These three count the player's driving for the quests, as it happens. The race's end saves them.
void CountLaunch(core::LaunchType judgement);
void CountShift(ShiftType judgement);
void CountNitro();

}  // namespace race
