/*
 * Checks that the friends window keeps the newest answer when replies arrive out of order. Each
 * case holds back one reply, lets later requests be answered, then releases the old one and counts
 * the rows again. The fixture prepares two waiting requests so that accepting or declining them
 * changes both lists.
 */
#include <algorithm>

#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/friends/friends_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

/// Nell, in the lobby, with the friend requests of Bo and Cy waiting.
class FriendsLists : public support::BackendTest {
protected:
    void SetUp() override
    {
        const std::string nell = SignInAs("nell");
        // Each request goes out from whoever is signed in, so Bo and Cy sign in by turns and Nell
        // comes last, before her lobby loads.
        bo = SignInAs("bo");
        SUCCEEDS(friends.SendFriendsRequest(nell, done));
        cy = SignInAs("cy");
        SUCCEEDS(friends.SendFriendsRequest(nell, done));
        SignInAs("nell");
        LoadScene("VornLobby");
        Settle();
        Tap("friendsButton");
        Settle();
    }

    template <class Row>
    long Rows() const
    {
        const engine::Object window =
            UIView::GetInstance(VornScriptable::Get<FriendsTemplates>().FriendsWindow);
        // Judged by the whole hierarchy, so an active row under a hidden parent isn't counted.
        return std::ranges::count_if(window.GetComponentsInChildren<Row>(), [](const auto& row) {
            return row->Self().ActiveInHierarchy();
        });
    }

    IFriends& friends = VornModule::Get<VornFriendsModule>();
    std::string bo;
    std::string cy;
};

TEST_F(FriendsLists, TheRequestsReloadedTwiceShowOnlyTheNewerAnswer)
{
    Tap("requestedTab");
    Settle();
    ASSERT_EQ(Rows<RequestedFriendUI>(), 2);

    // Each acceptance reloads the requests; the first reload, which still has Cy's, comes last.
    link->HoldNext("GetRequestedFriendsList");
    SUCCEEDS(friends.AcceptFriend(bo, done));
    SUCCEEDS(friends.AcceptFriend(cy, done));
    ReleaseReplies();
    RunFrames(2);
    // Had the late answer been drawn, Cy's request would be back and the count would be 1.
    EXPECT_EQ(Rows<RequestedFriendUI>(), 0);
}

TEST_F(FriendsLists, TheFriendsReloadedOnADeclineOutrunTheLoadOfTheTab)
{
    Tap("requestedTab");
    Settle();
    // This holds the tab's own load, asked for before Bo was accepted, so its answer has no friend
    // in it.
    link->HoldNext("GetFriendsList");
    Tap("friendsTab");
    Settle();
    SUCCEEDS(friends.AcceptFriend(bo, done));
    SUCCEEDS(friends.DeclineFriendRequest(cy, done));
    Settle();
    // Proves the newer answer is already on display before the old one is let through.
    ASSERT_EQ(Rows<FriendUI>(), 1);
    ReleaseReplies();
    RunFrames(2);
    EXPECT_EQ(Rows<FriendUI>(), 1) << "Bo, accepted after the tab was chosen";
}

}  // namespace
}  // namespace vorn
