/*
 * Checks the chat, friends, leaderboard and player card interfaces at two levels. Chat rows are
 * made straight from their templates and compared with the rich text they should hold, while
 * window tests sign players in, load the lobby and tap through it. A typical window test prepares
 * data as one player, enters as another, opens a window with a lobby button and reads what is
 * shown. Signing in comes before the call or scene that should belong to that player, and Settle
 * comes before checks that depend on a reply. The fixture's link holds or fails the next call of a
 * given name, which is how late and failed replies are produced.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/chat_color_factory.h"
#include "vorn/core/text/chat_utils.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/chat/chat_messages.h"
#include "vorn/ui/chat/chat_scroller.h"
#include "vorn/ui/chat/chat_view.h"
#include "vorn/ui/chat/global_chat_window.h"
#include "vorn/ui/friends/friends_window.h"
#include "vorn/ui/leaderboard/leaderboard_window.h"
#include "vorn/ui/notifications/notification_window.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::Not;

// One fixed moment for the messages built here, so that the expected text can be made with
// MarkDate from the same value and does not depend on a running clock.
const base::DateTime kSent = base::DateTime::FromCalendar({2026, 12, 29, 21, 5, 0});

ChatMember Member(const std::string& id, const std::string& name)
{
    return {.ProfileID = id, .DisplayName = name};
}

// Target, state and content type keep their defaults, and tests change them on the returned
// message. System messages pass std::nullopt as the sender. Each message gets the ID "m1", so
// messages built here cannot be told apart by ID.
ChatMessage Message(std::optional<ChatMember> sender, std::string text)
{
    ChatMessage message;
    message.MessageID = "m1";
    message.ChatID = "VornGlobalChat";
    message.Sender = std::move(sender);
    message.ContentRawData = std::move(text);
    message.CreationDateUTC = kSent;
    return message;
}

const ChatLocalConfig& Look()
{
    return VornScriptable::Get<ChatLocalConfig>();
}

/// The rows of both styles, drawn straight from their templates.
class ChatRows : public support::BackendTest {
protected:
    // The ID is kept because a message sent under it is expected to count as the player's own,
    // while one from "bo" is not.
    void SetUp() override { nell = SignInAs("nell"); }

    // The row gets a bare item as its parent, with no window or list around it, so what it shows
    // comes from the Display calls of the test.
    template <class Row>
    engine::Ref<Row> Make(const TemplatePath& path)
    {
        const engine::Object parent = Instantiate("import QtQuick; Item {}");
        return engine::Template::Find(path).Instantiate<Row>(parent);
    }
    // Takes the common row type, so the line and the bubble are read the same way; the id names a
    // text item inside the row.
    static std::string TextOf(const engine::Ref<ChatMessageRow>& row, std::string_view id)
    {
        return row->Self().Find(id).Get<std::string>("text");
    }
    /// The rich text as a text item holds it.
    std::string Rendered(std::string_view richText)
    {
        // Expected markup passes through a real text item before it is compared, because the item
        // may hand rich text back in another form than it was given. One probe is made on first
        // use and overwritten by later calls, so the result is returned as a copy.
        if (!probe) probe = Instantiate("import QtQuick; Text {}");
        probe.As<ui::Text>().SetText(richText);
        return probe.Get<std::string>("text");
    }

    std::string nell;
    engine::Object probe;
    const ChatTemplates& templates = VornScriptable::Get<ChatTemplates>();
};

// The single line is built in a fixed order: name, date, addressed player, then text. The same row
// is redrawn for each case, so what an earlier case showed must also be gone.
TEST_F(ChatRows, ALineShowsTheNameTheTimeWhomItAddressesAndTheText)
{
    using namespace ChatUtils;
    const auto line = Make<SimpleChatMessage>(templates.SimpleChatMessage);
    const std::string head = MarkNickName("Bo") + MarkDate(kSent);
    // The colour comes from the profile ID "bo", not from the display name "Bo".
    const base::Color bo = ChatColorFactory::GetProfileColor("bo");

    line->Display(Message(Member("bo", "Bo"), "Docks at <b>nine</b>"));
    // The sender's colour wraps the whole line, head included. Literal keeps the typed tags
    // visible as characters instead of making "nine" bold.
    EXPECT_EQ(TextOf(line, "line"),
              Rendered(AddColorTag(bo, head + " " + Literal("Docks at <b>nine</b>"))));

    ChatMessage tagged = Message(Member("bo", "Bo"), "hi");
    tagged.TaggedProfile = Member(nell, "Nell");
    line->Display(tagged);
    const std::string tag = AddColorTag(ChatColorFactory::GetTagColor(), MarkNickName("Nell"));
    // The tag has its own colour nested inside the sender's, and it follows the head without a
    // space, while one space separates it from the text.
    EXPECT_EQ(TextOf(line, "line"), Rendered(AddColorTag(bo, head + tag + " hi")));

    // Only the state changes, so the line keeps its head and its tag and swaps just the text for
    // the italic deletion notice.
    tagged.State = MessageState::DELETED;
    line->Display(tagged);
    EXPECT_EQ(TextOf(line, "line"),
              Rendered(AddColorTag(bo, head + tag + " " + MarkAsItalic(DeletedMessageText))));

    ChatMessage system = Message(std::nullopt, "Races start at nine");
    system.Target = ChatTarget::SYSTEM;
    line->Display(system);
    // With no sender to name, the line takes "System" as its name and the configured system colour
    // in place of a profile colour.
    EXPECT_EQ(TextOf(line, "line"),
              Rendered(AddColorTag(Look().SystemTextColor,
                                   MarkNickName("System") + MarkDate(kSent) + " " +
                                       MarkAsItalic("Races start at nine"))));
}

// The bubble spreads over separate text items what the line joins in one. It also differs in that
// a deleted message loses its tag here, whereas the line keeps it.
TEST_F(ChatRows, ABubbleShowsTheTagAsItsHeadAndADeletedMessageAlone)
{
    using namespace ChatUtils;
    const auto bubble = Make<BubbleChatMessage>(templates.BubbleChatMessage);
    // What players wrote, names included, shows as written even where it looks like markup.
    ChatMessage tagged = Message(Member("bo", "<b>Bo</b>"), "Docks at <i>nine</i>");
    tagged.TaggedProfile = Member(nell, "<u>Nell</u>");
    bubble->Display(tagged);
    EXPECT_EQ(TextOf(bubble, "bodyText"),
              Rendered(AddColorTag(ChatColorFactory::GetTagColor(), MarkNickName("<u>Nell</u>")) +
                       " " + Literal("Docks at <i>nine</i>")));
    EXPECT_EQ(TextOf(bubble, "nameText"),
              Rendered(AddColorTag(ChatColorFactory::GetProfileColor("bo"), Literal("<b>Bo</b>"))));
    // The flag is false for "bo" and turns true below, when the same bubble shows a message sent
    // under the signed-in player's ID.
    EXPECT_FALSE(bubble->Self().Get<bool>("mine"));

    tagged.State = MessageState::DELETED;
    bubble->Display(tagged);
    EXPECT_EQ(TextOf(bubble, "bodyText"), MarkAsItalic(DeletedMessageText));

    bubble->Display(Message(Member(nell, "Nell"), "On my way"));
    EXPECT_TRUE(bubble->Self().Get<bool>("mine"));

    ChatMessage system = Message(std::nullopt, "Races start at <b>nine</b>");
    system.Target = ChatTarget::SYSTEM;
    bubble->Display(system);
    EXPECT_EQ(TextOf(bubble, "nameText"), "System");
    EXPECT_EQ(TextOf(bubble, "bodyText"),
              Rendered(MarkAsItalic(Literal("Races start at <b>nine</b>"))));
    // Only the presence of a date is checked, so this test does not depend on how the bubble
    // formats it.
    EXPECT_THAT(TextOf(bubble, "dateText"), Not(testing::IsEmpty()));
}

// Three names are clicked and one tag is expected. The second message does have Bo as its sender,
// which shows that the system target alone is enough to block tagging; the third is an ordinary
// message without a sender, so there is nobody to tag.
TEST_F(ChatRows, ATapOnANameTagsTheSenderButNotTheSystem)
{
    const auto line = Make<SimpleChatMessage>(templates.SimpleChatMessage);
    std::vector<std::string> tagged;
    // Set once, before the first Display: the action belongs to the row and has to survive being
    // redrawn with other messages.
    line->TagAction = [&](const ChatMember& member) { tagged.push_back(member.DisplayName); };

    line->Display(Message(Member("bo", "Bo"), "hi"));
    line->ClickNickName();
    ChatMessage system = Message(Member("bo", "Bo"), "Welcome");
    system.Target = ChatTarget::SYSTEM;
    line->Display(system);
    line->ClickNickName();
    line->Display(Message(std::nullopt, "hi"));
    line->ClickNickName();
    EXPECT_THAT(tagged, testing::ElementsAre("Bo"));
}

// Rows are reused while a list scrolls, so each Display must also undo what the previous message
// switched on. Three row templates times four message pairs give twelve comparisons, each expected
// to yield no differences.
TEST_F(ChatRows, ARowThatShowedAnotherMessageLooksAsANewRowWould)
{
    ChatMessage sticker = Message(Member("bo", "Bo"), R"({"ID":"3"})");
    sticker.ContentType = MessageContent::STICKER;
    ChatMessage item =
        Message(Member("bo", "Bo"), R"({"InstanceID":"i1","ItemID":"street_tyres"})");
    item.ContentType = MessageContent::ITEM;
    // The deleted copies keep their content type and raw JSON and differ only in state, so a row
    // that looked at the type alone would go on showing the picture.
    ChatMessage deletedSticker = sticker;
    deletedSticker.State = MessageState::DELETED;
    ChatMessage deletedItem = item;
    deletedItem.State = MessageState::DELETED;
    ChatMessage system = Message(std::nullopt, "Races start at nine");
    system.Target = ChatTarget::SYSTEM;
    const ChatMessage text = Message(Member("bo", "Bo"), "Docks at nine");
    // Each pair goes from a message that switches something on to one that needs it off or
    // changed: a picture to a deletion notice, the system look to a player's, plain text to a
    // sticker.
    const std::pair<ChatMessage, ChatMessage> pairs[] = {
        {sticker, deletedSticker}, {item, deletedItem}, {system, text}, {text, sticker}};
    const std::pair<const char*, engine::Template> rows[] = {
        {"line", engine::Template::Find(templates.SimpleChatMessage)},
        {"bubble", engine::Template::Find(templates.BubbleChatMessage)},
        {"game bubble",
         engine::Template::FromText("import QtQuick; import online; ChatBubble {}")}};
    const engine::Object list = Instantiate("import QtQuick; Item { width: 600; height: 400 }");
    for (const auto& [name, row] : rows) {
        for (const auto& [first, second] : pairs) {
            EXPECT_THAT(support::RecycledRowFaults(*this, row, first, second, {}, list),
                        testing::IsEmpty())
                << name << ": " << first.ContentRawData << " then " << second.ContentRawData;
        }
    }
}

// Covers two leftovers at once: the toggle that was on for Bo, and the badge, which goes from 2
// unread messages to 0.
TEST_F(ChatRows, ADialogRowThatWasChosenShowsTheNextDialogUnchosen)
{
    const auto dialog = [](const std::string& id, const std::string& name, int unread) {
        DialogSlotRequest request;
        request.DialogEntry.InterlocutorProfile = Member(id, name);
        request.DialogEntry.LastMessage = Message(Member(id, name), "See you at the docks");
        request.DialogEntry.BadgeCount = unread;
        return request;
    };
    const DialogSlotRequest bo = dialog("bo", "Bo", 2);
    const DialogSlotRequest cy = dialog("cy", "Cy", 0);
    // The player chose Bo's dialog: its toggle went on, as a tap turns it on.
    const std::function<void(const engine::Object&, const DialogSlotRequest&)> draw =
        [&](const engine::Object& row, const DialogSlotRequest& shown) {
            row.GetComponent<IScrollableItem<DialogSlotRequest>>()->Display(shown);
            // The request is recognised by its address, so the toggle goes on only when draw
            // receives the very object bo; an equal copy would not match. Cy's drawing never
            // touches the toggle, which leaves it to Display to switch it off.
            if (&shown == &bo) row.As<ui::Toggle>().SetOnWithoutNotify(true);
        };
    EXPECT_THAT(support::RecycledRowFaults(*this, engine::Template::Find(templates.DialogSlot), bo,
                                           cy, draw),
                testing::IsEmpty());
    EXPECT_THAT(
        support::RecycledRowFaults(
            *this, engine::Template::FromText("import QtQuick; import online; DialogRow {}"), bo,
            cy, draw),
        testing::IsEmpty());
}

/// The package's windows, opened from the lobby's menu.
class SocialWindows : public support::BackendTest {
protected:
    // The sign-in must come first, so that the lobby is loaded for this player and not for whoever
    // was signed in before.
    void Enter(const std::string& name)
    {
        SignInAs(name);
        LoadScene("VornLobby");
        Settle();
    }
    void Open(std::string_view button)
    {
        Tap(button);
        Settle();
    }
    // Sends as the player signed in at the moment of the call. It goes through the chat module
    // rather than a window, so it works before any scene is loaded.
    void Say(ChatTitle room, const std::string& text)
    {
        VornSendTextMessageRequest message;
        message.MessageBody = text;
        const std::shared_ptr<IChat> chat = VornModule::Get<VornChatModule>().GetOrCreateChat(room);
        SUCCEEDS(chat->SendMessage(message, done));
    }
};

// Bo writes before Nell enters, so his message must arrive as part of the room's history. The
// window and view references are kept across closing, since the second opening is expected to show
// the same instance again.
TEST_F(SocialWindows, TheChatWindowFollowsOneRoomAtATimeAndTheSameOneWhenShownAgain)
{
    SignInAs("bo");
    Say(ChatTitle::GLOBAL, "Anyone up for a run?");
    Enter("nell");
    Open("chatButton");
    const auto window =
        UIView::GetInstance<GlobalChatWindow>(VornScriptable::Get<ChatTemplates>().ChatWindow);
    const auto view = window->Self().GetComponentInChildren<ChatView>();
    ASSERT_TRUE(view && view->IsInited());
    EXPECT_EQ(window->SelectedChat(), ChatTitle::GLOBAL);
    EXPECT_TRUE(Shows("Anyone up for a run?"));

    Tap("REGIONALTab");
    Settle();
    EXPECT_EQ(window->SelectedChat(), ChatTitle::REGIONAL);
    // The message was sent to the global room only; if it were still visible, the view would be
    // following both rooms or would have kept old rows.
    EXPECT_FALSE(Shows("Anyone up for a run?"));

    TapKey("Escape");
    Settle();
    // Closing must end the view's link to its room, and opening must start it again, yet the
    // chosen tab outlives both and does not fall back to GLOBAL.
    EXPECT_FALSE(view->IsInited());
    Open("chatButton");
    EXPECT_TRUE(view->IsInited());
    EXPECT_EQ(window->SelectedChat(), ChatTitle::REGIONAL);
}

// The chip shows whom the next message addresses. It has to stay hidden when Nell tags herself,
// appear once Bo's name is tapped, and vanish with the typed text after sending.
TEST_F(SocialWindows, ATextSendClearsTheFieldAndTheTagAndCarriesWhomItAddresses)
{
    SignInAs("bo");
    Say(ChatTitle::GLOBAL, "Anyone up for a run?");
    Enter("nell");
    Open("chatButton");
    const auto view =
        UIView::GetInstance<GlobalChatWindow>(VornScriptable::Get<ChatTemplates>().ChatWindow)
            ->Self()
            .GetComponentInChildren<ChatView>();
    const engine::Object chip = view->Self().Find("tag");

    view->TagProfile(Member(profile.ProfileID(), "Nell"));
    EXPECT_FALSE(chip.ActiveSelf()) << "nobody tags themselves";
    Tap("BubbleChatMessage > nameText");
    EXPECT_TRUE(chip.ActiveSelf());

    Tap("messageInput");
    Type("Docks at nine");
    Tap("sendMessage");
    Pass(1);
    EXPECT_FALSE(chip.ActiveSelf());
    EXPECT_EQ(view->Self().Find("input").Get<std::string>("text"), "");
    // The bubble puts the marked name and a space ahead of the text, so the closing bracket proves
    // that the tag travelled with the message.
    EXPECT_TRUE(Shows("] Docks at nine"));
}

// Bo buys an item and sends it to the room, then Nell claims it. A claim is a server call, so
// repeated taps must not send it again while the first is unanswered.
TEST_F(SocialWindows, AnItemSentToTheRoomIsClaimedOnceHoweverOftenItsPictureIsTapped)
{
    Enter("bo");
    RESULT_OF(VornPurchaseItemWithCurrencyResult,
              VornModule::Get<VornItemsModule>().PurchaseVornItemWithCurrency("street_tyres", "CR",
                                                                              200, done));
    Open("chatButton");
    Tap("itemButton");
    Settle();
    Tap("SimpleItemDrawer");
    Tap("SelectItemPopup > sendButton");
    Settle();

    Enter("nell");
    Open("chatButton");
    const auto rows = UIView::GetInstance(VornScriptable::Get<ChatTemplates>().ChatWindow)
                          .GetComponentsInChildren<BubbleChatMessage>();
    // Hidden rows are skipped because the window can hold rows that currently show nothing, and
    // their last message would be misleading.
    const auto item = std::ranges::find_if(rows, [](const auto& row) {
        return row->Self().ActiveSelf() && row->Shown().ContentType == MessageContent::ITEM;
    });
    ASSERT_NE(item, rows.end());
    EXPECT_TRUE((*item)->Self().Find("slot").ActiveSelf());
    (*item)->OnClickSlot();
    (*item)->OnClickSlot();
    // No Settle stands between the two clicks and this check, so the second click falls while the
    // first request is pending. The flag drops once the reply has arrived.
    EXPECT_TRUE((*item)->IsSlotRequest());
    Settle();
    EXPECT_THAT(link->Sent("ClaimItemFormMessage"), testing::SizeIs(1));
    EXPECT_FALSE((*item)->IsSlotRequest());
    EXPECT_TRUE(Shows("Success"));
}

TEST_F(SocialWindows, AnEditedMessageStaysEditedInTheListThatDrawsItAgain)
{
    Enter("nell");
    Say(ChatTitle::GLOBAL, "Rce tonight");
    Open("chatButton");
    const engine::Object window =
        UIView::GetInstance(VornScriptable::Get<ChatTemplates>().ChatWindow);
    const auto rows = window.GetComponentsInChildren<BubbleChatMessage>();
    const auto mine = std::ranges::find_if(rows, [](const auto& row) {
        return row->Self().ActiveSelf() && row->Shown().ContentRawData == "Rce tonight";
    });
    ASSERT_NE(mine, rows.end());
    // The ID is remembered before the edit, since the text by which the row was found is about to
    // change.
    const std::string id = (*mine)->Shown().MessageID;
    (*mine)->ShowMessagePopup();
    RunFrames();
    Tap("Edit");
    UIView::GetInstance(VornScriptable::Get<PopupTemplates>().MessagePopup)
        .Find("editField")
        .As<ui::Input>()
        .SetText("Race tonight");
    Tap("Save");
    Settle();
    RunFrames();

    // Scrolling away and back draws the list's record, not what the row drew last.
    const auto& kept = window.GetComponentInChildren<ChatScroller>()->Items();
    const auto edited = std::ranges::find(kept, id, &ChatMessage::MessageID);
    ASSERT_NE(edited, kept.end());
    EXPECT_EQ(edited->ContentRawData, "Race tonight");
    EXPECT_EQ(edited->State, MessageState::MODIFIED);
}

// Uses no fixture: the text depends on the profile alone.
TEST(FriendNotification, SaysOnlineOrHowLongAgoTheFriendWasSeen)
{
    // The time stamp field carries elapsed milliseconds here, not a moment in time. Passing
    // std::nullopt leaves the profile without any status.
    const auto seen = [](std::optional<std::int64_t> agoMs, bool online = false) {
        ProfileEntity profile;
        if (agoMs)
            profile.OnlineStatus =
                OnlineStatusData{.IsOnline = online, .LastSeenOnlineTimeStamp = *agoMs};
        return FriendNotification(profile);
    };
    constexpr std::int64_t kMinute = 60'000;
    EXPECT_EQ(seen(0, true), "Online");
    // Only the largest whole unit is shown, rounded down: 90 minutes give "1h", and 3 days and 5
    // hours, which is 77 hours, give "3d". Half a minute is too short for any unit, so the text is
    // empty, just as it is without a status.
    EXPECT_EQ(seen(90 * kMinute), "Last seen 1h ago");
    EXPECT_EQ(seen(kMinute / 2), "");
    EXPECT_EQ(seen((3 * 24 + 5) * 60 * kMinute), "Last seen 3d ago");
    EXPECT_EQ(seen(std::nullopt), "");
}

// Nell signs in first only to obtain her ID, then Bo sends the request, then she enters the lobby.
// The chosen tab must survive closing the window, and accepting must move Bo from one tab to the
// other.
TEST_F(SocialWindows, TheFriendsWindowReopensOnItsTabAndAnAcceptedRequestLeavesTheRequests)
{
    const std::string nell = SignInAs("nell");
    SignInAs("bo");
    SUCCEEDS(VornModule::Get<VornFriendsModule>().SendFriendsRequest(nell, done));
    Enter("nell");
    Open("friendsButton");
    const auto window =
        UIView::GetInstance<FriendsWindow>(VornScriptable::Get<FriendsTemplates>().FriendsWindow);
    EXPECT_TRUE(Shows("No friends yet"));

    Tap("requestedTab");
    Settle();
    EXPECT_EQ(window->CurrentTab(), FriendsTabTitle::REQUESTED);
    TapKey("Escape");
    Settle();
    Open("friendsButton");
    EXPECT_TRUE(window->Self().Find("requestedView").ActiveSelf());
    EXPECT_FALSE(window->Self().Find("friendsView").ActiveSelf());
    Tap("acceptButton");
    Settle();
    EXPECT_TRUE(Shows("No requests are waiting for you."));
    Tap("friendsTab");
    Settle();
    EXPECT_TRUE(Shows("bo"));
}

// The friendships are nell and bo, nell and cy, bo and cy. Seen by Nell, Cy's card therefore has
// one friend in common, Bo, and Dee's has none.
TEST_F(SocialWindows, ARacersCardListsTheFriendsInCommon)
{
    IFriends& friends = VornModule::Get<VornFriendsModule>();
    // Calls act for the signed-in player, so the order of sign-ins matters: the answerer's ID is
    // fetched first, the asker signs in last before sending, and the answerer returns to accept.
    const auto befriend = [&](const std::string& asker, const std::string& answerer) {
        const std::string answererID = SignInAs(answerer);
        const std::string askerID = SignInAs(asker);
        SUCCEEDS(friends.SendFriendsRequest(answererID, done));
        SignInAs(answerer);
        SUCCEEDS(friends.AcceptFriend(askerID, done));
    };
    befriend("nell", "bo");
    befriend("nell", "cy");
    befriend("bo", "cy");
    const std::string cy = SignInAs("cy");
    const std::string dee = SignInAs("dee");
    // Counts active rows only, so a row left over from the card shown before must have been hidden
    // for the count to fall from 1 to 0.
    const auto shown = [] {
        const auto card = UIView::GetInstance(VornScriptable::Get<PopupTemplates>().UserInfoForm);
        return std::ranges::count_if(card.GetComponentsInChildren<SharedFriendUI>(),
                                     [](const auto& row) { return row->Self().ActiveSelf(); });
    };

    Enter("nell");
    PopupViewer().ShowUserInfo(cy);
    Settle();
    EXPECT_EQ(shown(), 1) << "bo is a friend of both";
    PopupViewer().ShowUserInfo(dee);
    Settle();
    EXPECT_EQ(shown(), 0);
}

// Clan "c" at position 40 is outside the list of "a" and "b", so it is added as a third row. Clan
// "b" is already listed, and adding it again would give 3 rows instead of 2.
TEST(ClanLeaderboardRows, TheOwnClanEndsTheListOnlyWhenItIsNotInIt)
{
    const auto clan = [](std::string id, int position) {
        ClanLeaderboardEntry entry;
        entry.ClanID = std::move(id);
        entry.StatisticPosition = position;
        return entry;
    };
    VornGetClanLeaderboardResult result;
    result.Leaderboard = {clan("a", 0), clan("b", 1)};
    result.ClanEntry = clan("c", 40);
    EXPECT_EQ(ClanLeaderboardRows(result).back().ClanID, "c");
    result.ClanEntry = clan("b", 1);
    EXPECT_EQ(ClanLeaderboardRows(result).size(), 2u);
}

// One window serves all boards, so each tab must set the reset box anew: hidden for experience,
// visible for wins, and hidden again when the last call fails.
TEST_F(SocialWindows, TheLeaderboardWindowShowsTheResetOfABoardThatResetsAndTheErrorOfAFailedCall)
{
    Enter("nell");
    Open("leaderboardsButton");
    const engine::Object window =
        UIView::GetInstance(VornScriptable::Get<LeaderboardTemplates>().LeaderboardsWindow);
    EXPECT_FALSE(window.Find("resetBox").ActiveSelf()) << "experience never resets";

    Tap("winsTab");
    Settle();
    EXPECT_TRUE(window.Find("resetBox").ActiveSelf());
    EXPECT_THAT(window.Find("resetLabel").Get<std::string>("text"), testing::StartsWith("End in "));

    // A player without a clan sees the top clans rather than an error.
    Tap("clansTab");
    Settle();
    EXPECT_FALSE(Shows("Error"));
    EXPECT_TRUE(window.Find("clanList").ActiveSelf());
    EXPECT_FALSE(window.Find("playerList").ActiveSelf());

    // The failure has to be arranged before the tap, because the tap is what sends the request.
    link->FailNext("GetLeaderboard");
    Tap("topTab");
    Settle();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_FALSE(window.Find("resetBox").ActiveSelf());
}

// Two late replies are played through: one for a tab the player has already left, and one for a
// window that has been closed.
TEST_F(SocialWindows, TheLeaderboardWindowDrawsOnlyTheReplyOfTheTabChosenLastAndNoneOnceClosed)
{
    Enter("nell");
    Open("leaderboardsButton");
    const engine::Object window =
        UIView::GetInstance(VornScriptable::Get<LeaderboardTemplates>().LeaderboardsWindow);

    // Nobody has won this week, and Nell alone is among her friends: the friends board's reply,
    // overtaken by the week's, must not fill the week's.
    link->HoldNext("GetFriendsLeaderboard");
    Tap("friendsTab");
    Tap("winsTab");
    Settle();
    // The week's board is already drawn at this point, which makes the held reply the late one
    // when it is released.
    ASSERT_TRUE(window.Find("resetBox").ActiveSelf());
    link->ReleaseReplies();
    Settle();
    EXPECT_TRUE(window.Find("resetBox").ActiveSelf());
    EXPECT_TRUE(Shows("Nobody is on this board yet"));
    // Had the friends' reply been drawn, Nell herself would be in this list.
    EXPECT_THAT(window.Find("playerList").GetComponent<PlayerLeaderboardScroller>()->Items(),
                testing::IsEmpty());

    // Closed while the week's board is on its way: the closed window is left as it was.
    Tap("topTab");
    Settle();
    link->HoldNext("GetLeaderboard");
    Tap("winsTab");
    Settle();
    TapKey("Escape");
    link->ReleaseReplies();
    Settle();
    EXPECT_FALSE(window.ActiveSelf());
    // The top board, shown before closing, has no reset box, while the week's board does. A
    // visible box would mean that the late reply was drawn into the closed window.
    EXPECT_FALSE(window.Find("resetBox").ActiveSelf());
}

}  // namespace
}  // namespace vorn
