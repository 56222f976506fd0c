/*
 * Opens the popup of another player's profile against a test backend and reads back its texts and
 * visible buttons. The fixture signs in as one account after another to set up names and a
 * friendship, then returns to ann before the hub loads. The tests then hold back replies or change
 * avatars to see whether one player's data ends up on another's card.
 */
#include "cars/model/owned/prepared_car.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "online/model/views.h"
#include "online/social/friends/user_info_popup.h"
#include "support/backend_fixture.h"
#include "vorn/modules/friends/friends_module.h"

namespace online {
namespace {

using core::UIViewHelper;
using core::ViewCategoryType;

/// Ann, in the hub, opens the cards of Bo, a stranger, and of Cy, her friend.
class PlayerCard : public support::BackendTest {
protected:
    void SetUp() override
    {
        auto& player = core::Player();
        player.GetProfile().tutorialComplete = true;
        player.GetProfile().dailyReward.nextRewardDate = core::TicksFromNow(std::chrono::days(9));
        player.AdNewCar(cars::PrepareCar(cars::CarName::M_MX5o, {}), "FIRST", true);
        bo = Named("bo", "Bo");
        cy = Named("cy", "Cy");
        SignInAs("ann");
        SUCCEEDS(friends.SendFriendsRequest(cy, done));
        // Read while ann is still signed in: cy needs this id to accept, and the next sign-in
        // changes the account.
        const std::string ann = profile.ProfileID();
        SignInAs("cy");
        SUCCEEDS(friends.AcceptFriend(ann, done));
        SignInAs("ann");
        LoadScene("Garage");
        Answered();
    }

    // The rename applies to the signed-in account, so `account` stays signed in afterwards and
    // callers must sign in again.
    std::string Named(const std::string& account, const std::string& name)
    {
        const std::string id = SignInAs(account);
        SUCCEEDS(profile.UpdateDisplayName(name, done));
        return id;
    }

    void Answered()
    {
        Settle();
        RunFrames(2);
    }

    /// Opens the card, as a tap on an avatar does.
    void Open(const std::string& id)
    {
        ASSERT_TRUE(UserInfoPopup::Open(id));
        Answered();
    }

    static std::string Name()
    {
        return core::Views()
            .GetView<UserInfoPopup>(online::views::UserInfoPopup)
            ->Self()
            .Find("displayNameText")
            .Get<std::string>("text");
    }
    static bool Offers(std::string_view view)
    {
        return UIViewHelper::IsViewVisible(ViewCategoryType::Social, view);
    }

    vorn::IFriends& friends = vorn::VornModule::Get<vorn::VornFriendsModule>();
    std::string bo;
    std::string cy;
};

TEST_F(PlayerCard, ShowsThePlayerAskedForLastWithTheirOwnFriendButton)
{
    // Bo's profile comes after Cy's card is drawn.
    link->HoldNext("GetProfileDetail");
    // Opened without waiting, as Bo's reply is held.
    ASSERT_TRUE(UserInfoPopup::Open(bo));
    Open(cy);
    // Cy's name must be up before the release, so that a wrong name afterwards can only come from
    // the late reply.
    ASSERT_EQ(Name(), "Cy");
    ReleaseReplies();
    RunFrames(2);
    EXPECT_EQ(Name(), "Cy");

    // Bo's friendship comes after Cy's.
    link->HoldNext("CheckFriendship");
    // Only the friendship reply is held here, so it is still outstanding when Cy's card opens.
    Open(bo);
    Open(cy);
    ReleaseReplies();
    RunFrames(2);
    EXPECT_EQ(Name(), "Cy");
    EXPECT_TRUE(Offers("RemoveFriendButton"));
    EXPECT_FALSE(Offers("AddFriendButton")) << "Bo's button on Cy's card";
}

TEST_F(PlayerCard, ACardOfAPlayerWithoutARankKeepsNoneOfTheRankShownBefore)
{
    // Each account sets its own avatar: "12" carries a rank, "wrench" none.
    SignInAs("cy");
    SUCCEEDS(profile.UpdateAvatarID("12", done));
    SignInAs("bo");
    SUCCEEDS(profile.UpdateAvatarID("wrench", done));
    SignInAs("ann");
    const auto rank = [] {
        return core::Views()
            .GetView<UserInfoPopup>(online::views::UserInfoPopup)
            ->Self()
            .Find("rankText")
            .Get<std::string>("text");
    };
    // Cy goes first to leave a rank in the text that Bo's card has to clear.
    Open(cy);
    ASSERT_THAT(rank(), testing::StartsWith("Rank: "));
    Open(bo);
    EXPECT_EQ(rank(), "");
}

}  // namespace
}  // namespace online
