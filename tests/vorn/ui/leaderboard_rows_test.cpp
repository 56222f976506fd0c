#include <gmock/gmock.h>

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
    EXPECT_THAT(LeaderboardRows(result), testing::IsEmpty());
    result.ProfileEntry = Entry("ann", 0);
    EXPECT_THAT(Ids(LeaderboardRows(result)), testing::ElementsAre("ann@0"));
}

}  // namespace
}  // namespace vorn
