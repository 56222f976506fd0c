/*
 * Runs the player's race series from the draw of the rivals to the payment of the prizes.
 * RenewRaceSeries fills the stored record, BuildSeriesRace turns its current rival into a race,
 * and the other functions read or change its end and its prizes. The record belongs to the
 * player's data, and the functions that change it also save it.
 */
#include "modes/model/race_series/race_series_rules.h"

#include <algorithm>

#include "cars/model/values/get_car_values.h"
#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/model/reminder_requests.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "menu/model/jobs_type.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/model/rewards/rewards.h"
#include "race/model/race_builder.h"

namespace modes {
namespace {

constexpr std::chrono::days kSeriesLength{1};

RaceSriesData& Series()
{
    return core::Player().GetRaceSriesData();
}

float PowerPerTone(const BuildOpponent::SeriesRival& rival)
{
    const cars::BoughtCar& car = BuildOpponent::GetLadderOpponentCar(rival.numberToExtract);
    return cars::GetCarValues::CaluclatePowerPerTone(car.GetPowerWithPowerCoefficient(),
                                                     car.GetWeight());
}

}  // namespace

double SeriesSecondsLeft()
{
    // No rivals means no series, whatever the date says.
    return Series().helpers.empty() ? 0 : core::SecondsUntil(Series().finishDate);
}

void RenewRaceSeries()
{
    const cars::CarType strongest = core::Player().GetCars().GetStrongestCar();
    std::array<BuildOpponent::SeriesRival, RaceSriesData::kOpponentCount> rivals;
    for (int i = 0; i < std::ssize(rivals); ++i) {
        rivals[i] = BuildOpponent::GenerateRaceSeriesOpponent(strongest, i);
    }
    // Puts the rivals in rising order of power to weight, so the strongest by that measure come
    // last, where the second prize is won. Equal ones keep the order of their draw.
    std::ranges::stable_sort(rivals, {}, PowerPerTone);
    for (int i = 0; i < std::ssize(rivals); ++i) {
        Series().AdOpponent(i, rivals[i].numberToExtract, rivals[i].raceLength);
    }
    core::Player().NewRaceSeiresData(core::TicksFromNow(kSeriesLength),
                                     Rewards::Get().GenerateRaceSeriesReward(strongest));
    core::Player().Save({"RaceSeries"});
}

void BuildSeriesRace()
{
    using race::RaceBuilder;
    // For this game type it sets only the player and the type, so the opponent, length and rewards
    // follow here.
    SetRaceData(core::GameType::RaceSeries);
    RaceBuilder::opponent = BuildOpponent::GenerateLadderOpponent(Series().GetNumberToExtract());
    RaceBuilder::raceLength = Series().GetRaceLength();
    RaceBuilder::raceRewardsHolder = EasyRaceRewards(RaceBuilder::raceLength);
    RaceBuilder::raceRewardsHolder.SetLootBox(garage::LootBoxType::None);
}

void SkipSeriesTime()
{
    core::Player().UpdateJobs(menu::JobsType::WatchAd);
    // A date that cannot be read stays as it is, but the advert still counts.
    if (const auto finish = base::DateTime::FromTicksText(Series().finishDate)) {
        core::Player().ReduceRaceSeriesTime((*finish - kSeriesSkip).TicksText());
    }
    core::Player().Save({"RaceSeries", "Jobs"});

    constexpr auto kReminder = core::NotificationType::RaceSeries;
    // Measured after the cut: with 1.5 hours left, taking off 2 leaves nothing to wait for, and
    // the reminder is cancelled.
    if (const double left = SeriesSecondsLeft(); left > 0) {
        core::ReminderRequests::send(kReminder, static_cast<float>(left), true);
    } else {
        core::ReminderRequests::cancel(kReminder);
    }
}

bool CanClaimSeriesPrize(int rewardNumber)
{
    // Rivals count from 0, so beating the fifth moves `currentOpponent` from 4 to 5, and 5 > 4
    // opens the first prize.
    return !Series().rewards.at(rewardNumber).isClaimed &&
           Series().currentOpponent > kSeriesPrizeRivals.at(rewardNumber);
}

// Expects CanClaimSeriesPrize to hold, since the claim is not checked again here.
void ClaimSeriesPrize(int rewardNumber)
{
    const RaceSeriesReward& prize = Series().rewards.at(rewardNumber);
    core::Profile& profile = core::Player().GetProfile();
    profile.coinsAmount += static_cast<float>(prize.coins);
    profile.braskCoinsAmount += static_cast<float>(prize.braskCoins);
    if (prize.lootBox != garage::LootBoxType::None) ++profile.inventory.LootBoxes(prize.lootBox);
    core::Player().ClaimRaceSeriesReward(rewardNumber);
    core::Player().Save({"RaceSeries", "Profile"});
}

}  // namespace modes
