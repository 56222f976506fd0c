/*
 * Loads the daily reward track once, a row for each day, and pays the day the profile stands on. A
 * car goes into the garage through the player manager, while other prizes are added to the profile
 * by Prize::AddTo.
 */
#include "menu/model/daily_reward_data.h"

#include <array>

#include "base/table.h"
#include "cars/model/checks/general.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/opponents_design.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"

namespace menu {

using enum DailyRewardPrizeType;

namespace {

// A row of a kind not listed here fails while the table loads, not when a player claims it.
constexpr std::array kDailyKinds = {Coins,
                                    BraskCoins,
                                    WOFTrickets,
                                    GasTicketsPremium,
                                    CarDiscount,
                                    Engines,
                                    RepairCarTickets,
                                    ChampionshipTickets,
                                    Common,
                                    Uncommon,
                                    Car};

// Refuses once the cars fill the garage spots: with 3 spots, a third car still fits and a fourth
// does not.
bool AddCarIfThereIsRoom(cars::CarName name)
{
    core::PlayerManager& player = core::Player();
    if (player.GetCars().Count() >= player.GetProfile().garageSpot) return false;
    const cars::CarDefinition& model = cars::LoadCarDefinition(name);
    player.AdNewCar(model.BuildCar(cars::OpponentsDesign::Get().GetDesign(name, true)),
                    cars::General::GenerateCarVIN(model.year, model.VINGenerator), false);
    return true;
}

}  // namespace

const DailyRewardData& DailyRewardData::Get()
{
    static const DailyRewardData data = [] {
        DailyRewardData loaded;
        for (const base::TableRow& row : base::LoadTable("data/menu/daily_rewards.csv")) {
            Helper& day = loaded.helpers.emplace_back(Helper{Prize::Read(row, kDailyKinds)});
            // Set through the reference to the stored element. The column is read on car days
            // alone, so other rows can leave it blank.
            if (day.IsCar()) day.carName = row.Get<cars::CarName>("carName");
        }
        return loaded;
    }();
    return data;
}

bool ClaimDailyReward()
{
    core::Profile& profile = core::Player().GetProfile();
    const auto& day = DailyRewardData::Get().helpers.at(profile.dailyReward.currentDay);
    // Must come before anything is paid or moved on, so that a full garage leaves the day to be
    // claimed later.
    if (day.IsCar() && !AddCarIfThereIsRoom(day.carName)) return false;
    // Adds nothing on a car day, as the car was handed over above.
    day.prize.AddTo(profile);
    core::Player().CalimedDailyReward();
    core::Player().Save({"Profile", "Cars"});
    return true;
}

}  // namespace menu
