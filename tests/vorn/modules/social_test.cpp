/*
 * Checks friends, leaderboards and notifications, where one player's action shows up for another.
 * Three players exist from the start, and a test moves between them by signing in again, so each
 * step is seen from the side of whoever is signed in. Besides results, the tests compare the order
 * of events and completions and the rights that separate players from staff.
 */
#include "support/backend_fixture.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/modules/leaderboard/leaderboard_module.h"
#include "vorn/modules/notifications/notification_module.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

auto IsPlayer(const std::string& id)
{
    return Field(&ProfileEntity::ProfileID, id);
}

class Social : public support::BackendTest {
protected:
    IFriends& friends = VornModule::Get<VornFriendsModule>();
    ILeaderboard& boards = VornModule::Get<VornLeaderboardModule>();
    INotificationCenter& inbox = VornModule::Get<VornNotificationModule>();
    const std::string cy = SignInAs("cy");
    const std::string bo = SignInAs("bo");
    // Ann signs in last and is the current player when a test begins.
    const std::string ann = SignInAs("ann");
};

TEST_F(Social, AFriendRequestIsAcceptedOrDeclined)
{
    // The id goes into the step as well, so the test can tell whose request an event was about.
    friends.OnFriendAccepted.Add([&](const std::string& id) { steps.push_back("accepted " + id); });
    friends.OnFriendDeclined.Add([&](const std::string& id) { steps.push_back("declined " + id); });
    friends.OnFriendAdded.Add([&](const std::string& id) { steps.push_back("added " + id); });
    SUCCEEDS(friends.SendFriendsRequest(cy, done));
    EXPECT_TRUE(RESULT_OF(VornCheckFriendshipResult, friends.CheckFriendship(cy, done))
                    .WaitForProfileAccept);
    SignInAs("bo");
    SUCCEEDS(friends.SendFriendsRequest(cy, done));

    SignInAs("cy");
    EXPECT_EQ(RESULT_OF(VornBadgeResult, friends.GetFriendsBadge(done)).Count, 2);
    EXPECT_TRUE(RESULT_OF(VornCheckFriendshipResult, friends.CheckFriendship(ann, done))
                    .ExistAsRequestedFriend);
    EXPECT_EQ(RESULT_OF(VornGetFriendsResult, friends.GetRequestedFriends({}, done)).CurrentCount,
              2);
    TakeSteps();
    SUCCEEDS(friends.AcceptFriend(ann, done));
    // Without a completion nothing waits for this call, hence the Settle. It also adds no "done",
    // so the last one in the list below belongs to the failed acceptance.
    friends.DeclineFriendRequest(bo, nullptr);
    Settle();
    ERROR_OF(friends.AcceptFriend(bo, done));
    // Accepting raises two events, for the answer and for the new friendship, and then completes.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("accepted " + ann, "added " + ann, "done", "declined " + bo, "done"));

    const auto list = RESULT_OF(VornGetFriendsResult, friends.GetFriends({}, done));
    ASSERT_THAT(list.Friends, ElementsAre(IsPlayer(ann)));
    EXPECT_EQ(list.MaxValue, 80);
    // A request that names no constraints loads the avatar and online status but not the level.
    EXPECT_TRUE(list.Friends[0].Avatar && list.Friends[0].OnlineStatus && !list.Friends[0].Level);
    SUCCEEDS(friends.RemoveFriend(ann, done));
    // The removal was made by cy, and it has emptied ann's list too.
    EXPECT_THAT(RESULT_OF(VornGetFriendsResult, friends.GetProfileFriends(ann, {}, done)).Friends,
                IsEmpty());
}

TEST_F(Social, OnlyAnOperatorForcesAFriendship)
{
    EXPECT_EQ(ERROR_OF(friends.ForceAddFriend(bo, done)).VornCode, ErrorCode::NOT_ENOUGH_RIGHTS);
    const std::string staff = SignInAsStaff();
    friends.OnFriendAccepted.Add(Note("accepted"));
    friends.OnFriendAdded.Add(Note("added"));
    SUCCEEDS(friends.ForceAddFriend(ann, done));
    // A forced friendship skips the request, so nothing is reported as accepted.
    EXPECT_THAT(TakeSteps(), ElementsAre("added", "done"));
    SUCCEEDS(friends.ForceAddFriend(bo, done));

    SignInAs("ann");
    const auto shared =
        RESULT_OF(VornGetFriendsResult, friends.GetSharedFriendsWithProfile(bo, {}, done));
    // Staff is a friend of both, which makes it the one friend ann and bo share.
    EXPECT_THAT(shared.Friends, ElementsAre(IsPlayer(staff)));
    EXPECT_EQ(shared.MaxValue, 0);
}

TEST_F(Social, WinsAddUpAndRankThePlayers)
{
    SUCCEEDS(boards.AddStatisticPoint("WinD", 15, done));
    SUCCEEDS(profile.AddExpirienceToProfile(5, done));
    SignInAs("bo");
    // Positions count from 0: with 10 against ann's 15, bo is second and gets 1.
    EXPECT_EQ(RESULT_OF(VornUpdateStatisticResult, boards.UpdateStatisticPoint("WinD", 10, done))
                  .StatisticPosition,
              1);
    // The second update adds up to 20 and takes bo past ann.
    EXPECT_EQ(RESULT_OF(VornUpdateStatisticResult, boards.UpdateStatisticPoint("WinD", 10, done))
                  .StatisticValue,
              20);

    // Starting at position 1 skips the leader, so the list holds ann alone. Bo's own entry is
    // still delivered apart from the list.
    VornGetLeaderboardRequest request{.StatisticName = "WinD", .MaxCount = 10, .StartPosition = 1};
    const auto rest = RESULT_OF(VornGetLeaderboardResult, boards.GetLeadearboard(request, done));
    EXPECT_THAT(rest.Leaderboard, ElementsAre(IsPlayer(ann)));
    EXPECT_EQ(rest.ProfileEntry.value().ProfileID, bo);
    EXPECT_GT(rest.NextReset, base::UtcNow());
    EXPECT_EQ(request.Constraints,
              (VornProfileConstraints{.LoadAvatar = true, .LoadOnlineStatus = true}));
    EXPECT_THAT(RESULT_OF(VornGetLeaderboardResult,
                          boards.GetLeadearboardAroundByProfileID(ann, request, done))
                    .Leaderboard,
                ElementsAre(IsPlayer(bo), IsPlayer(ann)));
    // Bo has no friends, and the friends' board still includes the player who asks.
    EXPECT_THAT(RESULT_OF(VornGetLeaderboardResult, boards.GetFriendsLeadearboard(request, done))
                    .Leaderboard,
                ElementsAre(IsPlayer(bo)));
    // The 5 experience added at the start put ann ahead, and a count of 1 cuts off the rest.
    EXPECT_THAT(
        RESULT_OF(VornGetLeaderboardResult, boards.GetLevelLeadearboard({.MaxCount = 1}, done))
            .Leaderboard,
        ElementsAre(IsPlayer(ann)));

    SUCCEEDS(boards.ResetAllProfileStatistics(done));
    // Only the signed-in player's statistics were reset, so ann now leads. The start goes back to
    // 0 to see the first place.
    request.StartPosition = 0;
    EXPECT_THAT(RESULT_OF(VornGetLeaderboardResult, boards.GetLeadearboard(request, done))
                    .Leaderboard.at(0),
                IsPlayer(ann));
}

TEST_F(Social, ANotificationIsReadClaimedOnceAndRemoved)
{
    auto& currency = VornModule::Get<VornCurrencyModule>();
    currency.OnCurrencyUpdated.Add(Note("balance"));
    VornModule::Get<VornInventoryModule>().OnLootboxAdded.Add(Note("box"));
    inbox.OnReadNotification.Add(Note("read"));
    inbox.OnRewardCollected.Add(Note("collected"));
    inbox.OnRemoveNotification.Add(Note("removed"));
    EXPECT_EQ(RESULT_OF(VornBadgeResult, inbox.GetNotificationBadge(done)).Count, 1);
    const auto list =
        RESULT_OF(VornGetNotificationsResult,
                  inbox.GetNotificationList({NotificationRequest::GLOBAL, "Rewards"}, done));
    const std::string welcome = list.Notifications.at(0).InstanceID;
    // Drops the completions of the badge and list reads.
    TakeSteps();

    SUCCEEDS(inbox.MarkNotificationAsRead(welcome, done));
    EXPECT_THAT(TakeSteps(), ElementsAre("read", "done"));
    SUCCEEDS(inbox.ClaimNotificationReward(welcome, done));
    // The box is announced before the caller is answered, the collected reward and the new balance
    // after it.
    EXPECT_THAT(TakeSteps(), ElementsAre("box", "done", "collected", "balance"));
    EXPECT_EQ(currency.GetFromCache("CR").Value, 1250);
    ERROR_OF(inbox.ClaimNotificationReward(welcome, done));
    SUCCEEDS(inbox.RemoveNotification(welcome, done));
    // The first "done" is the second claim, which is refused because the reward is paid once. A
    // claimed notification can still be removed.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "removed", "done"));
}

TEST_F(Social, APlayerMayMailAMessageButNoReward)
{
    VornSendNotificationRequest request{bo, {"Tonight", "Docks at ten"}};
    SUCCEEDS(inbox.SendNotificationToProfile(request, done));
    // The same request is sent again with a reward added, so the reward alone explains the
    // refusal.
    request.NotificationTemplate.RewardObject = {.BundledItems = {"sport_turbo"}};
    EXPECT_EQ(ERROR_OF(inbox.SendNotificationToProfile(request, done)).VornCode,
              ErrorCode::NOT_ENOUGH_RIGHTS);

    SignInAs("bo");
    // Exactly one message arrived, so the refused one was not delivered in part or without its
    // reward.
    EXPECT_THAT(
        RESULT_OF(VornGetNotificationsResult, inbox.GetNotificationList({}, done)).Notifications,
        ElementsAre(Field(&VornNotification::Message, "Docks at ten")));
}

}  // namespace
}  // namespace vorn
