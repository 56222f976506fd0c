#pragma once

#include <cstdint>

#include "base/callback.h"
#include "base/event.h"
#include "core/model/notice.h"
#include "race/model/race_rewards.h"
#include "race/model/record_button_data.h"

/// What the race set up in RaceBuilder does to the player's records once it is over.
namespace core {
enum class LaunchType : std::int32_t;
}  // namespace core

namespace race {

/// Hands a word to the player on at once, while the rule goes on.
using Teller = base::Callback<const core::Notice&>;

/// Advances the mode, the quests and the statistics, pays `total`, and saves it all in one step.
/// The prize car of a daily battle is announced through `tell` the moment it is won, ahead of the
/// quests' own toasts.
void UpdateProfile(bool win, Reward total, const Teller& tell);

/// Raised for every won race, once it counts in the records, for the account's win statistics.
inline base::Event<> raceWon;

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
