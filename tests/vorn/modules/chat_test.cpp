/*
 * Exercises chat rooms, private dialogs and moderation. A room first loads its history and then
 * polls for new messages with the same backend call, so the counted requests tell whether a loop
 * is running, doubled or stopped. Room events go into heard, while steps keeps the callbacks.
 * Settle completes the calls under way, and Pass lets time go by so that polls become due.
 */
#include "support/backend_fixture.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/chat/chat_module.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRoom[] = "VornGlobalChat";
constexpr char kPoll[] = "GetMessagesFromChat";

class Chat : public support::BackendTest {
protected:
    void SetUp() override
    {
        room->OnGetHistory.Add([&](const ChatHistory& messages) {
            // This copies a handle, not the messages: the list behind it grows as the room polls,
            // which the polling test relies on.
            history = messages;
            heard.push_back(fmt::format("history of {}", messages->size()));
        });
        room->OnNewMessage.Add(
            [&](const ChatMessage& message) { heard.push_back(message.GetMessageBody()); });
        room->OnLoadFailed.Add([&](const std::optional<VornError>& error) {
            heard.push_back(error ? "history failed" : "history failed without an error");
        });
    }

    // Sends through the chat module rather than the room, so the room learns of the message by
    // polling.
    ChatMessage Say(const std::string& text)
    {
        return RESULT_OF(VornSendChatMessageResult,
                         chat.SendTextMessageToGroupChat(kRoom, {.MessageBody = text}, done))
            .Message;
    }

    IVornChat& chat = VornModule::Get<VornChatModule>();
    // Members are initialised in this order: bo gets a profile that a private chat can address,
    // then ann becomes the current player for whom the room is created.
    const std::string bo = SignInAs("bo");
    const std::string ann = SignInAs("ann");
    std::unique_ptr<IChat> room = chat.GetOrCreateChat(ChatTitle::GLOBAL);
    ChatHistory history;
    std::vector<std::string> heard;
};

TEST_F(Chat, RoomsFallBackToTheirDefaultIDs)
{
    chat.SetRegion("de");
    EXPECT_EQ(chat.GetOrCreateChat(ChatTitle::REGIONAL)->ChatID(), "de");
    chat.SetRegion("");
    // An empty region counts as none and selects the default.
    EXPECT_EQ(chat.GetOrCreateChat(ChatTitle::REGIONAL)->ChatID(), "en");
    EXPECT_EQ(chat.GetOrCreateChat(ChatTitle::SERVER)->ChatID(), "VornDefaultServer");
}

TEST_F(Chat, PollingReportsEachNewMessageOnce)
{
    Say("too old");
    const ChatMessage old = Say("old");
    room->SetMaxMessagesCount(2);
    room->Load();
    Settle();
    SUCCEEDS(room->SendMessage({.MessageBody = "one"}, done));
    // Changing an old message must not make it count as new, so "edited" is missing from what is
    // heard.
    SUCCEEDS(chat.ChangeMessageText(old.MessageID, kRoom, "edited", done));
    Say("two");
    // Makes the first poll fail. Later polls still run and deliver both messages, and the failure
    // is not told.
    link->FailNext(kPoll);
    Pass(2.2f);
    EXPECT_THAT(heard, ElementsAre("history of 2", "one", "two"));
    // Two from the history and two from polling; the maximum of 2 does not cap the list as it
    // grows.
    EXPECT_EQ(history->size(), 4u);
    // One history and four polls, the failed one included.
    EXPECT_EQ(link->Sent(kPoll).size(), 5u);
}

TEST_F(Chat, AFailedHistoryIsToldAndNothingIsPolled)
{
    link->FailNext(kPoll);
    room->Load();
    Pass(2);
    // Two seconds would bring several polls, so a single request shows that no loop was started.
    EXPECT_EQ(link->Sent(kPoll).size(), 1u);
    EXPECT_THAT(heard, ElementsAre("history failed"));

    // The failure of a load that the view has dropped is no longer the chat's to tell.
    link->FailNext(kPoll);
    room->Load();
    room->Dispose();
    Settle();
    EXPECT_THAT(heard, ElementsAre("history failed"));
    // The dropped load did send its request, so its silence comes from ignoring the reply.
    EXPECT_EQ(link->Sent(kPoll).size(), 2u);
}

TEST_F(Chat, RepliesOfAnEarlierLoadAreIgnored)
{
    link->HoldNext(kPoll);
    room->Load();
    Settle();
    // Disposed while its reply is held, so the history arrives for a load that no longer counts.
    room->Dispose();
    ReleaseReplies();
    link->FailNext(kPoll);
    room->Load();
    room->Dispose();
    Settle();
    EXPECT_THAT(heard, IsEmpty()) << "nor a failure";

    room->SetUpdateIntervalMiliseconds(2000);
    room->Load();
    // Replaces the load just started: one history is told and one loop survives, although both
    // requests go out.
    room->Load();
    // One poll falls into 2.5 seconds at an interval of 2. A second loop would raise the count to
    // 6.
    Pass(2.5f);
    EXPECT_THAT(heard, ElementsAre("history of 0"));
    EXPECT_EQ(link->Sent(kPoll).size(), 5u) << "four histories, and the poll of one loop";
    room->Dispose();
    // Long enough for another poll, had the loop outlived the disposal.
    Pass(3);
    EXPECT_EQ(link->Sent(kPoll).size(), 5u);
}

TEST_F(Chat, AListenerMayDestroyItsChat)
{
    // Runs after the listener from SetUp, so "one" is noted before the room is destroyed in the
    // middle of reporting.
    room->OnNewMessage.Add([&](const ChatMessage&) { room.reset(); });
    room->Load();
    Settle();
    Say("one");
    Say("two");
    Pass(2);
    // Both messages arrive with the same poll, so the room must stop handing them out once it is
    // gone.
    EXPECT_THAT(heard, ElementsAre("history of 0", "one"));
    EXPECT_EQ(link->Sent(kPoll).size(), 2u);
}

TEST_F(Chat, APrivateChatReachesItsTwoPlayersOnly)
{
    const auto bought = RESULT_OF(VornPurchaseItemWithCurrencyResult,
                                  VornModule::Get<VornItemsModule>().PurchaseVornItemWithCurrency(
                                      "street_tyres", "CR", 200, done));
    const auto stickers = RESULT_OF(VornGetStickersResult, chat.GetStickersPack(done)).Stickers;
    const auto dialog = chat.GetOrCreatePrivateChatWithProfile(bo);
    // Copied because others use it below after ann has signed out.
    const std::string chatID = dialog->ChatID();
    SUCCEEDS(dialog->SendMessage({.MessageBody = "For you"}, done));
    SUCCEEDS(dialog->SendSticker({.StickerID = stickers.at(0).ID}, done));
    SUCCEEDS(dialog->SendItem({.InstanceID = bought.PurchasedInstances.at(0).InstanceID}, done));

    SignInAs("cy");
    EXPECT_EQ(ERROR_OF(chat.GetMessagesFromChat(chatID, 10, done)).VornCode,
              ErrorCode::NOT_ENOUGH_RIGHTS);

    SignInAs("bo");
    // Opened from bo's side with ann's ID, this is the same dialog. The messages come in the order
    // sent: text, sticker, item.
    const auto messages =
        RESULT_OF(VornGetMessagesFromChatResult,
                  chat.GetOrCreatePrivateChatWithProfile(ann)->GetChatHistory(done))
            .Messages;
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1].ContentType, MessageContent::STICKER);
    const auto claim = RESULT_OF(VornClaimItemFromMessageResult,
                                 chat.ClaimItemFromChat(chatID, messages[2].MessageID, done));
    EXPECT_EQ(claim.SenderProfileID, ann);
    EXPECT_TRUE(claim.GrantedItem.IsEquippable);

    // Reading the history and claiming the item do not lower the badge; it takes the explicit
    // clearing below.
    EXPECT_EQ(RESULT_OF(VornGetDialogListResult, chat.GetProfileDialogList(done))
                  .DialogList.at(0)
                  .BadgeCount,
              3);
    chat.OnUnreadMessageClear.Add(Note("cleared"));
    TakeSteps();
    SUCCEEDS(chat.ClearDialogBadgeWithProfile(ann, done));
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "cleared"));
    EXPECT_EQ(RESULT_OF(VornBadgeResult, chat.GetProfileDialogBadge(done)).Count, 0);
}

TEST_F(Chat, AModeratorDeletesAndBans)
{
    const ChatMessage message = Say("Out of my lane");
    EXPECT_FALSE(chat.IsModerator());
    SignInAsStaff();
    EXPECT_TRUE(chat.IsModerator());
    EXPECT_EQ(
        RESULT_OF(VornModifyMessageResult, chat.DeleteChatMessage(message.MessageID, kRoom, done))
            .ModifiedMessage.State,
        MessageState::DELETED);
    EXPECT_EQ(RESULT_OF(VornBanProfileInChatResult, chat.BanProfile(ann, kRoom, "Rude", 1, done))
                  .BanDetail.Reason,
              "Rude");

    SignInAs("ann");
    // The ban is part of the data ann receives on signing in, so the client can tell without
    // asking.
    EXPECT_TRUE(chat.ProfileChatData().value().IsBanned(kRoom, base::UtcNow()));
    // The server enforces the ban too, whatever the client's copy says.
    EXPECT_EQ(ERROR_OF(room->SendMessage({.MessageBody = "Sorry"}, done)).VornCode,
              ErrorCode::CHAT_BAN);
}

}  // namespace
}  // namespace vorn
