/*
 * Loads the ad-offer table once into a prize list per step and pays the player's next step. A
 * claim moves the stored step on, scales that step's currencies by the career's team, adds the
 * prizes to the profile and saves.
 */
#include "menu/model/ad_offer_data.h"

#include "base/table.h"
#include "core/player/player_manager.h"
#include "modes/model/career/career_data.h"

namespace menu {

using enum DailyRewardPrizeType;

namespace {

constexpr std::array kAdOfferKinds = {Coins,       BraskCoins,       GasTicketsNormal,
                                      DynoTickets, RepairCarTickets, Common};
/// By the career's rival team.
constexpr std::array kMultiplicators = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0};

}  // namespace

const AdOfferData& AdOfferData::Get()
{
    static const AdOfferData data = [] {
        AdOfferData loaded;
        for (const base::TableRow& row : base::LoadTable("data/menu/ad_offer.csv")) {
            const int step = row.GetInRange("step", 0, AdOfferPlayerData::kStepCount - 1);
            loaded.steps.at(step).push_back(Prize::Read(row, kAdOfferKinds));
        }
        return loaded;
    }();
    return data;
}

// Works on a copy, so the shared table keeps its base amounts. Fractions are cut off: 5 coins at
// team 1 give 5 * 1.25 = 6.25, paid as 6.
std::vector<Prize> AdOfferData::PrizesOf(int step, int careerTeam) const
{
    std::vector<Prize> prizes = steps.at(step);
    for (Prize& prize : prizes) {
        if (!prize.Currency()) continue;
        prize.amount = static_cast<int>(prize.amount * kMultiplicators.at(careerTeam));
    }
    return prizes;
}

std::vector<Prize> ClaimAdOfferStep()
{
    core::PlayerManager& player = core::Player();
    // The claim pays the old value while the profile already holds the next one, which the save
    // below then stores.
    const int step = player.GetProfile().adOfferPlayerData.current++;
    const auto prizes = AdOfferData::Get().PrizesOf(step, player.GetCareerData().currentTeam);
    for (const Prize& prize : prizes)
        prize.AddTo(player.GetProfile());
    player.UpdateJobs(JobsType::WatchAd);
    player.Save({"Profile", "Jobs"});
    return prizes;
}

}  // namespace menu
