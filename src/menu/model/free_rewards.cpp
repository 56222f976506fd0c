/*
 * Pays three kinds of free reward: the daily track, the ad-offer ladder and the tournament prizes.
 * The first two come from tables that are loaded on first use and then shared read-only, while the
 * tournament's are drawn at random. The claims follow one path: find the prizes, add them to the
 * profile, report progress to the player manager, then save the sections that changed.
 */
#include "menu/model/free_rewards.h"

#include "base/random.h"
#include "base/table.h"
#include "cars/checks/general.h"
#include "cars/design/opponents_design.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "modes/model/career_data.h"

namespace menu {

using enum DailyRewardPrizeType;

namespace {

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
// The ladder has no car among its kinds, so its claim needs no check for room in the garage.
constexpr std::array kAdOfferKinds = {Coins,       BraskCoins,       GasTicketsNormal,
                                      DynoTickets, RepairCarTickets, Common};
/// By the career's rival team.
constexpr std::array kMultiplicators = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0};

// Both are shares of 100, and DrawTournamentBox stacks them: the rare share starts where the
// legendary one ends.
constexpr int kLegendaryBoxPercent = 5;
constexpr int kRareBoxPercent = 20;

// Checks the kind at load time, so the claims can pay a prize without testing it again. A row
// without an amount reads as 0.
Prize ReadPrize(const base::TableRow& row, std::span<const DailyRewardPrizeType> allowed)
{
    const Prize prize{row.Get<DailyRewardPrizeType>("type"), row.GetOr("amount", 0)};
    if (!prize.IsOneOf(allowed)) row.Fail("type", "cannot be paid here");
    return prize;
}

// The count is compared before the car is built, so a refusal changes nothing. ClaimDailyReward
// relies on that when it gives up.
bool AddCarIfThereIsRoom(cars::CarName name)
{
    core::PlayerManager& player = core::Player();
    if (player.GetCars().Count() >= player.GetProfile().garageSpot) return false;
    const cars::CarDefinition& model = cars::LoadCarDefinition(name);
    player.AdNewCar(model.BuildCar(cars::OpponentsDesign::Get().GetDesign(name, true)),
                    cars::General::GenerateCarVIN(model.year, model.VINGenerator), false);
    return true;
}

// The roll runs from 1 to 100, as the upper bound is left out. 1 to 5 give Legendary, 6 to 25 Rare
// and 26 to 100 Uncommon.
DailyRewardPrizeType DrawTournamentBox()
{
    const int roll = base::RandomInt(1, 101);
    if (roll <= kLegendaryBoxPercent) return Legendary;
    return roll <= kLegendaryBoxPercent + kRareBoxPercent ? Rare : Uncommon;
}

}  // namespace

const DailyRewardData& DailyRewardData::Get()
{
    static const DailyRewardData data = [] {
        DailyRewardData loaded;
        for (const base::TableRow& row : base::LoadTable("data/menu/daily_rewards.csv")) {
            Helper& day = loaded.helpers.emplace_back(Helper{ReadPrize(row, kDailyKinds)});
            if (day.IsCar()) day.carName = row.Get<cars::CarName>("carName");
        }
        return loaded;
    }();
    return data;
}

bool ClaimDailyReward()
{
    core::Profile& profile = core::Player().GetProfile();
    // A reference into the shared table, so it still names the paid day after the track has moved
    // on.
    const auto& day = DailyRewardData::Get().helpers.at(profile.dailyReward.currentDay);
    if (day.IsCar() && !AddCarIfThereIsRoom(day.carName)) return false;
    day.prize.AddTo(profile);
    core::Player().CalimedDailyReward();
    core::Player().Save({"Profile", "Cars"});
    return true;
}

const AdOfferData& AdOfferData::Get()
{
    static const AdOfferData data = [] {
        AdOfferData loaded;
        for (const base::TableRow& row : base::LoadTable("data/menu/ad_offer.csv")) {
            // Bounds the step to 0 through 3, the places that the array has. Several rows may
            // share a step, and their prizes then keep the table's order.
            const int step = row.GetInRange("step", 0, AdOfferPlayerData::kStepCount - 1);
            loaded.steps.at(step).push_back(ReadPrize(row, kAdOfferKinds));
        }
        return loaded;
    }();
    return data;
}

std::vector<Prize> AdOfferData::PrizesOf(int step, int careerTeam) const
{
    std::vector<Prize> prizes = steps.at(step);
    for (Prize& prize : prizes) {
        // Tickets and boxes keep their table amount whatever the team.
        if (!prize.Currency()) continue;
        // Team 4 doubles the amount: 150 coins become 300. A team past the ten multipliers throws
        // here.
        prize.amount = static_cast<int>(prize.amount * kMultiplicators.at(careerTeam));
    }
    return prizes;
}

std::vector<Prize> ClaimAdOfferStep()
{
    core::PlayerManager& player = core::Player();
    // Read and advanced in one go. The step must be below kStepCount, or the lookup in PrizesOf
    // throws.
    const int step = player.GetProfile().adOfferPlayerData.current++;
    const auto prizes = AdOfferData::Get().PrizesOf(step, player.GetCareerData().currentTeam);
    for (const Prize& prize : prizes)
        prize.AddTo(player.GetProfile());
    // Reported before the save, so that the Jobs section written below includes it.
    player.UpdateJobs(JobsType::WatchAd);
    player.Save({"Profile", "Jobs"});
    return prizes;
}

std::array<Prize, 3> DrawTournamentPrizes()
{
    // The three draws are independent. The two coin flips yield 0 or 1, and the last amount is 1
    // or 2.
    return {Prize{DrawTournamentBox(), 1},
            Prize{base::RandomInt(0, 2) == 0 ? GasTicketsPremium : GasTicketsRace, 1},
            Prize{base::RandomInt(0, 2) == 0 ? PerfectLaunch : WOFTrickets, base::RandomInt(1, 3)}};
}

std::array<Prize, 3> ClaimTournamentPrizes()
{
    // Drawn once and kept, so the prizes returned are the very ones paid. A second draw would give
    // others.
    const auto prizes = DrawTournamentPrizes();
    for (const Prize& prize : prizes)
        prize.AddTo(core::Player().GetProfile());
    core::Player().UpdateJobs(JobsType::CompleteChampionship);
    core::Player().Save({"Profile", "Jobs"});
    return prizes;
}

}  // namespace menu
