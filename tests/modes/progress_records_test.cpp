/*
 * Checks how three kinds of single-player progress move on after a race and what is left when they
 * end. Each test steps or stores plain data objects directly, with no screen or race, so the
 * positions and counts it expects are exact.
 */
#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/special_events/special_events_data.h"
#include "modes/model/tournament/champions_single_player_data.h"

namespace modes {
namespace {

TEST(CareerData, ThreeHundredWinsCompleteTheCareer)
{
    CareerData career;
    std::vector<std::string_view> beaten;
    for (int win = 0; win < 300; ++win) {
        // The name is read before UpdateData moves the position on, so beaten[0] belongs to the
        // first win. A position outside the table would throw here.
        beaten.push_back(
            CareerOpponentNames::names.at(career.currentTeam).at(career.currentOpponent));
        career.UpdateData();
    }
    EXPECT_EQ(std::pair(career.currentTeam, career.currentOpponent), std::pair(9, 60));

    const std::pair<int, std::string_view> expected[] = {
        {0, "Vargas"}, {1, "Chofer"},    {3, "Carlos"},   {21, "Ava"},
        {139, "Ren"},  {144, "Moretti"}, {251, "Rariva"}, {299, "Shadow"}};
    for (const auto& [race, name] : expected) {
        EXPECT_EQ(beaten[race], name) << race;
    }
}

TEST(SpecialEventsData, OnlyTheLastTwoRacesPutWonCarsAtStake)
{
    for (int won = 0; won < SpecialEventsData::kRaceCount; ++won) {
        SpecialEventsData winner{.currentOpponent = won};
        SpecialEventsData loser = winner;
        winner.UpdateData(true);
        loser.UpdateData(false);
        // At 8 the outcomes part: a win still leaves a race to run, a loss ends the series.
        EXPECT_EQ(winner.needToMakeADecision, won == 7 || won == 8) << won;
        EXPECT_EQ(winner.CanRace(), won < 9) << won;
        EXPECT_EQ(loser.CanRace(), won < 8) << won;
    }
}

TEST(ChampionsSinglePlayerData, AStoredBracketStillKnowsThePlayersOpponent)
{
    const engine::Storage storage;
    EXPECT_FALSE(ChampionsSinglePlayerData::Load());

    ChampionsSinglePlayerData bracket;
    // The player is second in this pair, so GetRacer must pick the other racer.
    bracket.firstRounds[2] = {{.racerName = "Rival"}, {.racerName = "Player"}, 1};
    bracket.Simulate();
    bracket.Save();

    auto loaded = ChampionsSinglePlayerData::Load();
    ASSERT_TRUE(loaded && *loaded == bracket);
    EXPECT_EQ(loaded->GetRacer()->racerName, "Rival");
    loaded->round = 1;
    EXPECT_EQ(loaded->GetRacer(), nullptr);
}

}  // namespace
}  // namespace modes
