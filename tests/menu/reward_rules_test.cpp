/*
 * Checks the numbers behind the menu's rewards: the odds of the draws, the counts that prizes are
 * paid into, the growth of ad offers, the play time thresholds and the shape of the tables. The
 * draws take no random source as an argument. A base::ScriptedRandom in scope feeds them fixed
 * rolls instead, so it has to exist before the draw and live through it. The last test reads the
 * game's own tables through Get().
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "cars/model/definition/engine_overview.h"
#include "core/model/profile.h"
#include "core/model/team_names.h"
#include "menu/model/ad_offer_data.h"
#include "menu/model/choose_team_data.h"
#include "menu/model/daily_reward_data.h"
#include "menu/model/lucky_wheel.h"
#include "menu/model/tournament_prizes.h"

namespace menu {
namespace {

using enum DailyRewardPrizeType;

/// How many of the hundred possible draws each group wins.
std::vector<int> WinsByGroup(std::initializer_list<float> dropRates)
{
    cars::EngineOverview overview;
    for (const float rate : dropRates)
        overview.engineGroups.push_back({.dropRate = rate});
    std::vector<int> wins(dropRates.size());
    for (int roll = 1; roll <= 100; ++roll) {
        const base::ScriptedRandom draw{static_cast<double>(roll)};
        ++wins.at(DrawEngineGroup(overview));
    }
    return wins;
}

TEST(LuckyWheelRules, EachGroupIsWonAsOftenAsListed)
{
    EXPECT_EQ(WinsByGroup({60, 30, 9, 1}), (std::vector{60, 30, 9, 1}));
    // These rates add up to only 85, and the 15 rolls left over go to the last group: 5 + 15 = 20.
    EXPECT_EQ(WinsByGroup({40, 30, 10, 5}), (std::vector{40, 30, 10, 20}));
}

TEST(TournamentPrizes, TheBoxFollowsItsOdds)
{
    const std::pair<double, DailyRewardPrizeType> cases[] = {
        {1, Legendary}, {5, Legendary}, {6, Rare}, {25, Rare}, {26, Uncommon}, {100, Uncommon}};
    for (const auto& [roll, box] : cases) {
        const base::ScriptedRandom draws{roll, 1, 1, 2};
        EXPECT_EQ(DrawTournamentPrizes(),
                  (std::array{Prize{box, 1}, Prize{GasTicketsRace, 1}, Prize{WOFTrickets, 2}}));
    }
}

TEST(Prize, GoesToItsOwnCountAndNoOther)
{
    core::Profile profile;
    // Amounts rise by one per type, so a number tells which type paid it: coins get 1 and 10 on
    // top of the starting 2000, from the first and the tenth type.
    for (int amount = 1;
         const DailyRewardPrizeType type : base::EnumValues<DailyRewardPrizeType>()) {
        Prize{type, amount++}.AddTo(profile);
    }
    EXPECT_EQ(profile.coinsAmount, 2000 + 1 + 10);
    EXPECT_EQ(profile.braskCoinsAmount, 5 + 2 + 13);
    EXPECT_EQ(profile.inventory.WOFTickets, 5);
    EXPECT_EQ(profile.inventory.gasTickets, (std::array{6, 7, 8}));
    EXPECT_EQ(profile.inventory.engineTickets, 16);
    EXPECT_EQ(profile.perfectLaunch, 19);
    EXPECT_EQ(profile.inventory.lootBoxes, (std::array{20, 21, 22, 23}));
    EXPECT_EQ(profile.inventory.blueprints, (std::array{0, 0, 0, 0}));
}

TEST(AdOfferRules, OnlyCurrenciesGrowWithTheCareer)
{
    const AdOfferData offer{{{{{Coins, 401}, {Common, 1}}}}};
    // 401 times 1.25 is 501.25, paid as a whole 501; the loot box stays at 1.
    EXPECT_EQ(offer.PrizesOf(0, 1), (std::vector<Prize>{{Coins, 501}, {Common, 1}}));
    EXPECT_EQ(offer.PrizesOf(0, 9), (std::vector<Prize>{{Coins, 2005}, {Common, 1}}));
}

TEST(PlayTimeRules, APrizeIsDueFromItsThresholdUntilCollected)
{
    EXPECT_FALSE(PlayTimeProgress{}.HasUncollected(299.9));
    EXPECT_TRUE(PlayTimeProgress{}.HasUncollected(300));
    EXPECT_TRUE(PlayTimeProgress{0}.HasUncollected(1199));
    // At the same 1199 seconds a stored 1 leaves nothing due, so the next threshold lies higher.
    EXPECT_FALSE(PlayTimeProgress{1}.HasUncollected(1199));
    EXPECT_FALSE(PlayTimeProgress{3}.HasUncollected(99999));
}

TEST(MenuTables, HaveTheShapeThatTheScreensExpect)
{
    EXPECT_EQ(std::ssize(DailyRewardData::Get().helpers), DailyRewardPlayerData::kDayCount);
    for (const auto& step : AdOfferData::Get().steps) {
        ASSERT_TRUE(step.size() == 2 || step.size() == 3);
        EXPECT_TRUE(step.front().Currency());
    }
    ASSERT_EQ(ChooseTeamData::Get().teams.size(), base::Index(core::PlayerTeamNames::None));
    for (const auto& team : ChooseTeamData::Get().teams) {
        // Comparing addresses catches a team listed twice, since the lookup can return only one of
        // the two rows.
        EXPECT_EQ(&ChooseTeamData::Get().GetTeam(team.team), &team);
        EXPECT_EQ(std::ranges::count(team.teamName, ' '), 1);
    }
}

}  // namespace
}  // namespace menu
