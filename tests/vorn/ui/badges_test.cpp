/*
 * Checks when badges read their counts and how they draw them, with two or three players taking
 * turns on the same server. Make builds a badge inside a hidden holder, Enable shows the holder
 * and lets the answers come, and Drawn turns the result into text that can be compared. Time is
 * moved on with Pass, so interval reads can be counted in the log of sent requests. Since one
 * session serves all players, a test signs in as the sender to cause a change and then as ann
 * again to look at it.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/badges/base_badge.h"

namespace vorn {
namespace {

/// Badges over the game's own server, with ann signed in and bo beside her.
class Badges : public support::BackendTest {
protected:
    /// "-" while the badge's background is hidden, else its number.
    static std::string Drawn(const engine::Object& badge)
    {
        const engine::Object back = badge.Find("back");
        return back.ActiveSelf() ? back.As<ui::Text>().GetText() : "-";
    }

    // The extra text goes unchanged into the badge's braces, which lets a test set a property
    // there. Doubled braces are fmt's way to write literal ones. The holder starts hidden, so a
    // test chooses the moment of the first read.
    engine::Object Make(std::string_view type, std::string_view extra = "")
    {
        return Instantiate(fmt::format(R"(import QtQuick; import vorn.badges
            Item {{ visible: false; CountBadge {{ Script.type: "{}"; {} }} }})",
                                       type, extra));
    }

    /// Switches the badge's holder on and lets the answers come.
    void Enable(const engine::Object& holder)
    {
        holder.SetActive(true);
        Settle();
    }

    VornFriendsModule& friends = VornModule::Get<VornFriendsModule>();
    VornChatModule& chat = VornModule::Get<VornChatModule>();
    const std::string bo = SignInAs("bo");
    // Members are initialized in order, so ann signs in after bo and is the current player when a
    // test starts.
    const std::string ann = SignInAs("ann");
};

TEST_F(Badges, ACountOfNoneHidesTheBackgroundAndABadgeWithoutOneDrawsNothing)
{
    const engine::Object holder = Instantiate(R"(import QtQuick; import Kit; import vorn.badges
        Item { Item { Script.type: "ManualUpdateBadge"; readonly property Item count: label
                      Label { id: label; text: "7" } }
               CountBadge { objectName: "counted"; Script.type: "ManualUpdateBadge" } })");
    // The components come in markup order: badges[0] has a count label but no background, and
    // badges[1] is the complete CountBadge.
    const auto badges = holder.GetComponentsInChildren<ManualUpdateBadge>();
    const engine::Object counted = holder.Find("counted");
    badges[1]->UpdateManual(1);
    EXPECT_EQ(Drawn(counted), "1");
    badges[1]->UpdateManual(0);
    EXPECT_EQ(Drawn(counted), "-");

    badges[0]->UpdateManual(3);
    // The label keeps its "7", since without a background the update to 3 draws nothing.
    EXPECT_EQ(badges[0]->Self().Find("label").As<ui::Text>().GetText(), "7");
}

TEST_F(Badges, AFriendsBadgeReadsWhenShownOnAnswersAndAtItsInterval)
{
    const engine::Object once = Make("FriendsBadge");
    const engine::Object polling =
        Make("FriendsBadge", "property string updateLogic: \"UPDATE_WITH_INTERVAL\"");
    Enable(once);
    Enable(polling);
    EXPECT_EQ(Drawn(once.Children().front()), "-");

    SignInAs("bo");
    SUCCEEDS(friends.SendFriendsRequest(ann, done));
    SignInAs("ann");
    Pass(1.2f);
    // Signing in again does not make a badge read, so only the polling one has found ann's new
    // request.
    EXPECT_EQ(Drawn(once.Children().front()), "-");
    EXPECT_EQ(Drawn(polling.Children().front()), "1");

    // Accepting through the module is enough to make the badge read again, and the count falls
    // from 1 to 0.
    SUCCEEDS(friends.AcceptFriend(bo, done));
    Settle();
    EXPECT_EQ(Drawn(polling.Children().front()), "-");

    polling.SetActive(false);
    SignInAs("cy");
    SUCCEEDS(friends.SendFriendsRequest(ann, done));
    SignInAs("ann");
    Pass(3);
    EXPECT_EQ(Drawn(polling.Children().front()), "-");  // No reads while hidden.
    // Hiding and showing the holder is what makes this badge read again, and it then finds cy's
    // request.
    once.SetActive(false);
    Enable(once);
    EXPECT_EQ(Drawn(once.Children().front()), "1");

    // Switched off and on within one interval, it reads on showing and keeps a single loop, whose
    // first tick comes a whole interval later.
    const auto reads = [this] { return link->Sent("GetFriendsBadge").size(); };
    const auto badge = polling.GetComponentsInChildren<FriendsBadge>().front();
    Enable(polling);
    Pass(0.5f);
    const std::size_t before = reads();
    badge->SetEnabled(false);
    badge->SetEnabled(true);
    Pass(0.8f);
    // The one read is the one made on showing. With a one-second interval, a loop left over from
    // before the switch would have ticked 0.5 s after it and made this 2.
    EXPECT_EQ(reads() - before, 1u);
    Pass(2);
    // By now 2.8 s have passed since the switch: the read on showing and the ticks at 1 s and 2 s
    // make 3.
    EXPECT_EQ(reads() - before, 3u);
}

TEST_F(Badges, TheNotificationBadgeAddsUnreadMessagesToNotifications)
{
    SignInAs("bo");
    const auto dialog = chat.GetOrCreatePrivateChatWithProfile(ann);
    SUCCEEDS(dialog->SendMessage({.MessageBody = "Race tonight?"}, done));
    SignInAs("ann");
    const int unread = RESULT_OF(VornBadgeResult, chat.GetProfileDialogBadge(done)).Count;
    // Were unread zero, the sums below would hold even if the messages were ignored.
    ASSERT_GT(unread, 0);

    const engine::Object both = Make("NotificationBadge");
    const engine::Object messages = Make("UnreadMessageBadge");
    Enable(both);
    Enable(messages);
    // A new player has the welcome notification.
    EXPECT_EQ(Drawn(both.Children().front()), std::to_string(1 + unread));
    EXPECT_EQ(Drawn(messages.Children().front()), std::to_string(unread));

    SUCCEEDS(chat.ClearDialogBadgeWithProfile(bo, done));
    Settle();
    // Clearing the dialog makes both badges read again without being reshown, and 1 + unread falls
    // to the single notification.
    EXPECT_EQ(Drawn(both.Children().front()), "1");
    EXPECT_EQ(Drawn(messages.Children().front()), "-");
}

}  // namespace
}  // namespace vorn
