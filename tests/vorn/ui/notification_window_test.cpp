/*
 * Tests the inbox window through the whole round of sending, opening, claiming and removing
 * messages, and its tab of private chats. Messages are written under one account and read under
 * another, so the order of sign-ins matters: the reader signs in last, just before the lobby
 * loads. Window, IsOn and Badge look at the lobby's own inbox, or at inboxCopy once a test has set
 * it. Several tests hold back a reply and release it late, to see that it does not disturb what is
 * open by then.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/notifications/notification_module.h"
#include "vorn/ui/chat/chat_view.h"
#include "vorn/ui/notifications/notification_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

const NotificationTemplates& Windows()
{
    return VornScriptable::Get<NotificationTemplates>();
}

/// The inbox of the package's lobby.
class NotificationWindowTest : public support::BackendTest {
protected:
    void Enter(const std::string& name)
    {
        // Signing in comes first because the lobby sends a visitor without a player back to the
        // sign-in scene.
        SignInAs(name);
        LoadScene("VornLobby");
        Settle();
    }

    void OpenInbox()
    {
        Tap("notificationButton");
        Settle();
    }

    engine::Object Window() const
    {
        // Once a test has made its own inbox, the helpers built on this look there, even if the
        // lobby's window exists too.
        return inboxCopy ? inboxCopy : UIView::GetInstance(Windows().NotificationWindow);
    }
    // Also false when only a parent is hidden, so a button inside a closed panel counts as off.
    bool IsOn(std::string_view name) const { return Window().Find(name).ActiveInHierarchy(); }
    std::string Badge() const
    {
        const engine::Object badge = Window().Find("messagesBadge").Find("back");
        // A hidden badge reads as "", which keeps it apart from a visible one showing a number.
        return badge.ActiveSelf() ? badge.Get<std::string>("text") : "";
    }

    /// Bo writes to Nell, who is then in the lobby.
    void WriteToNell(const std::string& text)
    {
        // Nell signs in for a moment to obtain the profile id that Bo's chat is addressed to.
        // Enter signs her in again at the end, so the test goes on as Nell.
        const std::string nell = SignInAs("nell");
        SignInAs("bo");
        VornSendTextMessageRequest message;
        message.MessageBody = text;
        const std::shared_ptr<IChat> chat =
            VornModule::Get<VornChatModule>().GetOrCreatePrivateChatWithProfile(nell);
        SUCCEEDS(chat->SendMessage(message, done));
        Enter("nell");
    }

    INotificationCenter& inbox = VornModule::Get<VornNotificationModule>();
    engine::Object inboxCopy;  ///< One made by the test itself.
};

TEST_F(NotificationWindowTest, TheWelcomeGiftIsClaimedOnceAndThenRemoved)
{
    Enter("nell");
    // Read before the claim, so the check below is on the gain of 250 and does not depend on the
    // starting balance.
    const int credits = VornModule::Get<VornCurrencyModule>().GetFromCache("CR").Value;
    OpenInbox();
    EXPECT_EQ(Badge(), "1");
    Tap("Welcome to the strip");
    Settle();
    EXPECT_TRUE(IsOn("claimButton"));
    EXPECT_FALSE(IsOn("removeButton"));
    EXPECT_THAT(Window().Find("rewardRow").Children(), testing::SizeIs(testing::Ge(2u)));

    Tap("claimButton");
    Settle();
    // Claim and remove take turns: a message with an unclaimed reward offers only the claim, and
    // can be removed once that is done.
    EXPECT_FALSE(IsOn("claimButton"));
    EXPECT_TRUE(IsOn("removeButton"));
    EXPECT_EQ(Badge(), "");
    EXPECT_EQ(VornModule::Get<VornCurrencyModule>().GetFromCache("CR").Value, credits + 250);

    Tap("removeButton");
    Settle();
    EXPECT_FALSE(Shows("Welcome to the strip"));
    EXPECT_TRUE(Shows("No messages yet"));
    // Asks the module as well, since a title missing from the window alone would not show that the
    // message is gone from the list.
    EXPECT_TRUE(RESULT_OF(VornGetNotificationsResult,
                          inbox.GetNotificationList({.Request = NotificationRequest::GLOBAL}, done))
                    .Notifications.empty());
}

TEST_F(NotificationWindowTest, OpeningAMessageWithoutARewardReadsItAndLowersTheBadge)
{
    // Taken before the staff account signs in, as the messages need her id for their address.
    const std::string nell = SignInAs("nell");
    SignInAsStaff();
    for (const char* title : {"Tonight", "Tomorrow"}) {
        SUCCEEDS(inbox.SendNotificationToProfile({nell, {title, "Docks at ten"}}, done));
    }
    Enter("nell");
    // The inbox of personal messages, where the lobby's shows the announcements.
    inboxCopy = engine::Template::Load(Windows().NotificationWindow)
                    .With("query", std::string("PROFILE"))
                    .Instantiate(UIView::RootCanvas());
    Settle();
    EXPECT_EQ(Badge(), "2");

    Tap("Tonight");
    Settle();
    EXPECT_TRUE(Shows("Docks at ten"));
    EXPECT_FALSE(IsOn("claimButton"));
    EXPECT_TRUE(IsOn("removeButton"));
    // Without a reward, opening the message is enough to finish it, so one of the two unread ones
    // drops out of the count.
    EXPECT_EQ(Badge(), "1");
}

TEST_F(NotificationWindowTest, APrivateDialogOpensItsChatAndClearsItsCount)
{
    WriteToNell("Race you at the docks");
    OpenInbox();
    Tap("Private");
    Settle();
    EXPECT_FALSE(IsOn("drawer"));
    EXPECT_TRUE(Shows("Race you at the docks"));
    EXPECT_TRUE(IsOn("countBadge"));

    Tap("DialogUI");
    Pass(1);
    EXPECT_TRUE(IsOn("chat"));
    EXPECT_TRUE(Window().Find("chat").GetComponent<ChatView>()->IsInited());
    EXPECT_FALSE(IsOn("countBadge"));
    // The list keeps the read mark, for when the row is drawn again.
    const auto& dialogs = Window().GetComponentInChildren<MessageDialogScroller>()->Items();
    ASSERT_EQ(dialogs.size(), 1u);
    // These look at the scroller's records and the toggle below at the drawn row; the two must
    // agree, or the next redraw would bring the old state back.
    EXPECT_EQ(dialogs.front().DialogEntry.BadgeCount, 0);
    EXPECT_TRUE(dialogs.front().Selected);
    EXPECT_TRUE(Window().GetComponentInChildren<DialogUI>()->Self().As<ui::Toggle>().IsOn());

    Tap("Messages");
    Settle();
    EXPECT_FALSE(IsOn("chat"));
    // Leaving the tab has to end the chat view's session and not just hide it.
    EXPECT_FALSE(Window().Find("chat").GetComponent<ChatView>()->IsInited());
}

TEST_F(NotificationWindowTest, AnAnswerForATabLeftMeanwhileChangesNothing)
{
    WriteToNell("Race you at the docks");
    // Must precede OpenInbox, which sends this request. The reply then waits until the Private tab
    // is open, and ReleaseReplies delivers it to a window that has moved on.
    link->HoldNext("GetNotifications");
    OpenInbox();
    Tap("Private");
    Settle();
    ReleaseReplies();
    EXPECT_TRUE(IsOn("dialogList"));
    EXPECT_TRUE(Shows("Race you at the docks"));
    // The welcome message belongs to the tab that was left, so its late arrival must not replace
    // the dialogs.
    EXPECT_FALSE(Shows("Welcome to the strip"));
}

TEST_F(NotificationWindowTest, ReadingAMessageDownTheListKeepsThePlaceAndMarksItsRecord)
{
    const std::string nell = SignInAs("nell");
    SignInAsStaff();
    for (int message = 0; message < 20; ++message) {
        // Two digits keep the titles equally long, so none is part of another: "Meet at 1" would
        // also be found in "Meet at 10".
        SUCCEEDS(inbox.SendNotificationToProfile(
            {nell, {fmt::format("Meet at {:02}", message), "Docks at ten"}}, done));
    }
    Enter("nell");
    inboxCopy = engine::Template::Load(Windows().NotificationWindow)
                    .With("query", std::string("PROFILE"))
                    .Instantiate(UIView::RootCanvas());
    Settle();
    const auto list = Window().GetComponentInChildren<NotificationTitleScroller>();
    // The rest of the test means something only if the list is longer than its view, so it stops
    // here otherwise.
    ASSERT_TRUE(list->NeedToExtend());
    for (int step = 0; step < 3; ++step)
        list->MoveNext();
    RunFrames();
    const int place = list->PoolIndex();
    // Copied by value, because reading the message changes the list's items while the title and id
    // are still needed.
    const VornNotification chosen = list->Items()[place + 1].Notification;
    Tap(chosen.Title);
    Settle();
    RunFrames();
    // An unchanged index shows that marking the message as read did not send the list back to its
    // top.
    EXPECT_EQ(list->PoolIndex(), place);
    const auto kept = std::ranges::find(list->Items(), chosen.InstanceID, [](const auto& row) {
        return row.Notification.InstanceID;
    });
    ASSERT_NE(kept, list->Items().end());
    EXPECT_TRUE(kept->Notification.Read);
    // One of the twenty messages has been read, which leaves 19.
    EXPECT_EQ(Badge(), "19");
}

TEST_F(NotificationWindowTest, AClaimAnsweredOnceAnotherMessageIsOpenKeepsToItsOwnMessage)
{
    const std::string nell = SignInAs("nell");
    SignInAsStaff();
    VornSendNotificationRequest gift{nell, {"A gift", "For the docks"}};
    gift.NotificationTemplate.RewardObject = RewardObject{.BundledItems = {"sport_turbo"}};
    SUCCEEDS(inbox.SendNotificationToProfile(gift, done));
    SUCCEEDS(inbox.SendNotificationToProfile({nell, {"Tonight", "Docks at ten"}}, done));
    Enter("nell");
    inboxCopy = engine::Template::Load(Windows().NotificationWindow)
                    .With("query", std::string("PROFILE"))
                    .Instantiate(UIView::RootCanvas());
    Settle();
    Tap("A gift");
    Settle();
    // Keeps the claim's answer back while the other message is opened, so it arrives when its own
    // message is no longer on display.
    link->HoldNext("ClaimNotificationReward");
    Tap("claimButton");
    Settle();
    Tap("Tonight");
    Settle();
    ReleaseReplies();
    Settle();
    RunFrames();
    // The late answer must leave the open message's text and buttons alone, yet still mark the
    // gift's record as rewarded, which is looked up by title below.
    EXPECT_TRUE(Shows("Docks at ten"));
    EXPECT_FALSE(Shows("For the docks"));
    EXPECT_FALSE(IsOn("claimButton"));
    const auto& rows = Window().GetComponentInChildren<NotificationTitleScroller>()->Items();
    const auto claimed =
        std::ranges::find(rows, "A gift", [](const auto& row) { return row.Notification.Title; });
    ASSERT_NE(claimed, rows.end());
    EXPECT_TRUE(claimed->Notification.Rewarded);
}

TEST_F(NotificationWindowTest, AMessageRowThatShowedTheOpenMessageShowsTheNextAsANewRowWould)
{
    NotificationSlotRequest open;
    open.Notification.InstanceID = "n1";
    open.Notification.Title = "A gift";
    // Active names the open message. Here it is the row's own, so the row is the open one; the
    // second request has the same Active but another id, so its row is not.
    open.Active = open.Notification;
    NotificationSlotRequest read;
    read.Notification.InstanceID = "n2";
    read.Notification.Title = "Tonight";
    read.Notification.Read = true;
    read.Active = open.Notification;
    const engine::Template row = engine::Template::Load(Windows().NotificationTitle);
    // Run in both orders, because a mark could be left behind by either state: that of the open
    // row on a read one, or the reverse.
    EXPECT_THAT(support::RecycledRowFaults(*this, row, open, read), testing::IsEmpty());
    EXPECT_THAT(support::RecycledRowFaults(*this, row, read, open), testing::IsEmpty());
}

TEST(CountUnfinished, CountsWhatIsUnreadOrUnclaimed)
{
    // Each record is a copy of the one before with a single flag changed, so a wrong count points
    // to one flag.
    VornNotification read;
    read.Read = true;
    VornNotification unclaimed = read;
    unclaimed.HasReward = true;
    VornNotification claimed = unclaimed;
    claimed.Rewarded = true;
    // The default record counts as unread and the third for its unclaimed reward; the read one and
    // the claimed one are finished, which gives 2.
    EXPECT_EQ(CountUnfinished({VornNotification{}, read, unclaimed, claimed}), 2);
}

}  // namespace
}  // namespace vorn
