/*
 * Checks which rows a leaderboard reply turns into and how a reused row is drawn. The first three
 * tests fill in a reply by hand and flatten the resulting rows to "id@place" texts, so that one
 * matcher covers content, place and order together. The last one needs the game fixture, as it
 * works with a real LeaderboardRow template.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/row_look.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/leaderboard/player_leaderboard_scroller.h"

namespace vorn {
namespace {

ProfileLeaderboardEntry Entry(std::string id, int position)
{
    ProfileLeaderboardEntry entry;
    entry.ProfileID = std::move(id);
    entry.StatisticPosition = position;
    return entry;
}

std::vector<std::string> Ids(const std::vector<ProfileLeaderboardEntry>& rows)
{
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.push_back(row.ProfileID + "@" + std::to_string(row.StatisticPosition));
    return ids;
}

TEST(LeaderboardRows, PlayerOutsideTheListGetsALastRowWithTheirOwnPlace)
{
    VornGetLeaderboardResult result;
    result.Leaderboard = {Entry("ann", 0), Entry("bob", 1)};
    // Place 41 lies well past the last listed place 1, so the added row must keep the player's own
    // position; counting on would give "cid@2".
    result.ProfileEntry = Entry("cid", 41);
    EXPECT_THAT(Ids(LeaderboardRows(result)), testing::ElementsAre("ann@0", "bob@1", "cid@41"));
}

TEST(LeaderboardRows, PlayerInTheListIsNotShownTwice)
{
    VornGetLeaderboardResult result;
    result.Leaderboard = {Entry("ann", 0), Entry("bob", 1)};
    result.ProfileEntry = Entry("bob", 1);
    EXPECT_THAT(Ids(LeaderboardRows(result)), testing::ElementsAre("ann@0", "bob@1"));
}

TEST(LeaderboardRows, EmptyBoardShowsOnlyWhatTheReplyCarries)
{
    VornGetLeaderboardResult result;
    // A reply left at its defaults must not turn its blank ProfileEntry into a row.
    EXPECT_THAT(LeaderboardRows(result), testing::IsEmpty());
    result.ProfileEntry = Entry("ann", 0);
    EXPECT_THAT(Ids(LeaderboardRows(result)), testing::ElementsAre("ann@0"));
}

class LeaderboardRowLooks : public support::GameTest {};

TEST_F(LeaderboardRowLooks, ARowThatShowedThePlayersOwnMedalRowShowsTheNextRacerAsANewRowWould)
{
    ProfileLeaderboardEntry own = Entry(VornModule::Get<VornProfileModule>().ProfileID(), 0);
    own.DisplayName = "Ann";
    own.StatisticValue = 40;
    // The suffix makes this id differ from the player's own whatever ProfileID() returns.
    ProfileLeaderboardEntry other = Entry(own.ProfileID + "-rival", 7);
    other.DisplayName = "Bob";
    other.StatisticValue = 3;
    const auto row = engine::Template::FromText("import QtQuick; import online; LeaderboardRow {}");
    EXPECT_THAT(support::RecycledRowFaults(*this, row, own, other), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn
