/*
 * Plays signed-in users against the running server and checks what friends, chat, notifications,
 * the word filter, clan names and matchmaking answer them. A step that should succeed goes through
 * Do, one that should fail through Refused, Refusal or Try, and its effect is then often read back
 * as another player, since that is whose view matters. Ids returned by one call, of a message, a
 * clan, a notification or a ticket, feed the later ones, so the steps within a test depend on
 * their order. Title data and settings are changed before the first sign-in, and time passes by
 * moving the fixture's clock, not by waiting.
 */
#include "server/fixture.h"
#include "server/rules/housekeeping.h"
#include "vorn/core/records/auth/functions.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/friends/functions.h"
#include "vorn/core/records/json/compressor.h"
#include "vorn/core/records/matchmaking/functions.h"
#include "vorn/core/records/notifications/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using vorn::ChatMessage;

class Social : public ServerTest {
protected:
    // Sends plain text and returns the message as the server answered it, whose MessageID callers
    // keep for later edits and deletions. It goes through Do, so it is for messages that must be
    // accepted; tests that expect a refusal call SendMessageToChatMethod themselves.
    static ChatMessage Say(ApiPlayer& player, const std::string& text,
                           const std::string& chat = "en")
    {
        return player.Do(functions::SendMessageToChatMethod, {.ChatID = chat, .MessageBody = text})
            .Message;
    }

    // Gives the texts of the newest messages, oldest of them first. After "one", "two" and a third
    // message, a count of 2 yields the second and the third, in that order.
    static std::vector<std::string> Texts(ApiPlayer& player, int count,
                                          const std::string& chat = "en")
    {
        return Each(
            player.Do(functions::GetMessagesFromChatMethod, {.ChatID = chat, .Count = count})
                .Messages,
            &ChatMessage::ContentRawData);
    }

    // Opens a ticket with the player as its sole member. The 120 is how many seconds it may wait:
    // the duel test moves the clock by just that much and finds the unmatched ticket cancelled.
    static services::TicketKey Seek(ApiPlayer& player, const std::string& queue,
                                    const std::string& attributes = "{}")
    {
        return player.Do(endpoints::kCreateTicket, {queue, {player.id}, attributes, 120});
    }
};
RUN_ON_EACH_DATABASE(Social);

TEST_P(Social, FriendshipNeedsBothSidesAndRoomOnBoth)
{
    // These two edits leave room for one friend and two waiting requests, so three other players
    // are enough to run into both limits.
    EditTitle("title/VornFriendsData.json", "80", "1");
    EditTitle("title/VornFriendsData.json", "20", "2");
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob"), cy = SignIn("cy"), dee = SignIn("dee");
    // The three flags are seen from the first player's side, so one pending request reads
    // differently at each end: the one asked gets (false, true, false), the one who asked gets
    // (false, false, true).
    const auto relation = [](ApiPlayer& player, const ApiPlayer& other) {
        const auto flags = player.Do(functions::CheckFriendshipMethod, {{}, other.id});
        return std::tuple(flags.IsFriend, flags.IsInRequestList, flags.WaitForProfileAccept);
    };
    EXPECT_EQ(ada.Refused(functions::SendFriendRequestMethod, {{}, ada.id}),
              ErrorCode::INVALID_INPUT);

    bob.Do(functions::SendFriendRequestMethod, {{}, ada.id});
    cy.Do(functions::SendFriendRequestMethod, {{}, ada.id});
    // Bob and Cy hold both places for waiting requests, so the third is turned away when it is
    // sent, with the same code that a full friends list gives.
    EXPECT_EQ(dee.Refused(functions::SendFriendRequestMethod, {{}, ada.id}),
              ErrorCode::FRIENDS_LIMIT_REACHED);
    EXPECT_EQ(ada.Do(functions::GetFriendsBadgeMethod).Count, 2);
    EXPECT_EQ(relation(ada, bob), std::tuple(false, true, false));
    EXPECT_EQ(relation(bob, ada), std::tuple(false, false, true));
    // The sender cannot accept his own request; if he could, a friendship would need one side
    // alone.
    EXPECT_EQ(bob.Refused(functions::AcceptFriendRequestMethod, {{}, ada.id}),
              ErrorCode::NOT_ENOUGH_RIGHTS);

    ada.Do(functions::AcceptFriendRequestMethod, {{}, bob.id});
    EXPECT_EQ(relation(bob, ada), std::tuple(true, false, false));
    EXPECT_TRUE(dee.Do(functions::GetFriendsListMethod, {{bob.id}}).Profiles.contains(ada.id));
    // Bob has taken Ada's single place. The refused acceptance must leave Cy's request waiting,
    // because the crossed request further down relies on finding it.
    EXPECT_EQ(ada.Refused(functions::AcceptFriendRequestMethod, {{}, cy.id}),
              ErrorCode::FRIENDS_LIMIT_REACHED);

    // Bob ends the friendship, and that frees the place on Ada's side too. Without it her request
    // to Cy could not turn into a friendship on the next line.
    bob.Do(functions::RemoveFriendMethod, {{}, ada.id});
    // Cy's older request is still open, so this one meets it and makes them friends at once, with
    // no call to AcceptFriendRequestMethod.
    ada.Do(functions::SendFriendRequestMethod, {{}, cy.id});
    EXPECT_EQ(relation(ada, bob), std::tuple(false, false, false));
    EXPECT_EQ(relation(cy, ada), std::tuple(true, false, false)) << "they asked each other";
}

TEST_P(Social, ChatIsCensoredEditedByItsAuthorAndModerated)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob"), moderator = SignInAs(Right::Moderator);
    const std::string first = Say(ada, "one").MessageID;
    const std::string second = Say(ada, "two").MessageID;
    Say(bob, "Shit! Shiitake.");
    // A masked word keeps its length, one asterisk for each letter. "Shiitake" must come through
    // whole, which it would not if the filter folded doubled letters into one.
    EXPECT_THAT(Texts(bob, 2), ElementsAre("two", "****! Shiitake."));
    // 257 characters are too many, while the flood test further down sends texts of 250 that are
    // accepted.
    EXPECT_TRUE(ada.Try(functions::SendMessageToChatMethod,
                        {.ChatID = "en", .MessageBody = std::string(257, 'x')})
                    .error);
    EXPECT_EQ(
        ada.Refused(
            functions::SendMessageToChatMethod,
            {.ChatID = "en", .ContentType = vorn::MessageContent::STICKER, .StickerID = "12"}),
        ErrorCode::STICKER_NOT_FOUND);

    // A moderator may delete another player's message, as shown below, but not rewrite it, or
    // words could be put under the author's name.
    EXPECT_EQ(moderator.Refused(functions::ModifyChatMessageMethod, {{}, first, "en", "forged"}),
              ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_EQ(bob.Refused(functions::DeleteChatMessageMethod, {{}, "en", first}),
              ErrorCode::NOT_ENOUGH_RIGHTS);
    ada.Do(functions::ModifyChatMessageMethod, {{}, first, "en", "uno"});
    EXPECT_EQ(
        moderator.Do(functions::DeleteChatMessageMethod, {{}, "en", second}).ModifiedMessage.State,
        vorn::MessageState::DELETED);
    // A deleted message keeps its place in the list with its text emptied, so three entries come
    // back although one is gone. Bob's own was checked above and is matched by the wildcard.
    EXPECT_THAT(Texts(bob, 10), ElementsAre("uno", "", testing::_));

    // The ban also writes a line into the chat that tells its length and reason. Bob can still
    // read that line, so being banned stops sending and not reading.
    moderator.Do(functions::BanProfileInChatMethod, {{}, bob.id, "en", "Language", 3});
    EXPECT_THAT(Texts(bob, 1), ElementsAre(HasSubstr("for 3 hours due to - Language")));
    EXPECT_EQ(
        bob.Refused(functions::SendMessageToChatMethod, {.ChatID = "en", .MessageBody = "Hey"}),
        ErrorCode::CHAT_BAN);
    EXPECT_TRUE(bob.Do(functions::PostAuthMethod).ProfileChatData->IsBanned("en", base::UtcNow()));
    // The ban belongs to one chat, so the same player can still write in another while it lasts.
    Say(bob, "Elsewhere", "de");
    // The clock moves by exactly the length of the ban, so the message after it also checks that
    // the final moment no longer counts as banned.
    clock.Advance(3h);
    Say(bob, "Back");
}

TEST_P(Social, APrivateChatCountsUnreadMessagesForItsOtherPlayer)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    // The id of a private chat is the two profile ids joined, the smaller first. Both sides
    // therefore arrive at the same chat whoever starts it: ids "A1" and "B2" give "A1B2" for
    // either player.
    const std::string chat = std::min(ada.id, bob.id) + std::max(ada.id, bob.id);
    Say(ada, "Race?", chat);
    const std::string secret = Say(ada, "Party#1234", chat).MessageID;
    // The badge counts what waits for its reader. Ada wrote both messages, so they add nothing to
    // hers and two to Bob's.
    EXPECT_EQ(ada.Do(functions::GetDialogBadgeMethod).Count, 0);
    EXPECT_EQ(bob.Do(functions::GetDialogBadgeMethod).Count, 2);
    const auto dialog = bob.Do(functions::GetDialogListMethod).DialogList.at(0);
    EXPECT_EQ(std::tuple(dialog.InterlocutorProfile.ProfileID, dialog.LastMessage->ContentRawData,
                         dialog.LastMessage->Visibility),
              std::tuple(ada.id, "Party#1234", vorn::ChatAccess::PRIVATE));
    // The dialog is named by the other player's profile id here, not by the id of the chat.
    bob.Do(functions::ClearDialogBadgeMethod, {.ID = ada.id});
    EXPECT_EQ(bob.Do(functions::GetDialogBadgeMethod).Count, 0);

    // The moderator's right does hold in "en", so what must stop this call is that the message is
    // looked up inside the chat that was named.
    EXPECT_TRUE(SignInAs(Right::Moderator)
                    .Try(functions::DeleteChatMessageMethod, {{}, "en", secret})
                    .error)
        << "a public chat's id does not reach a private message";
}

TEST_P(Social, AnItemInAChatIsLockedUntilItIsClaimedOrTheMessageGoes)
{
    // The loop below sends a hundred messages without moving the clock, which takes exactly this
    // much room in one minute.
    settings.chatMessagesPerMinute = 100;  // Bob stands for a busy chat.
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    const std::string nitro = Buy(ada, "nitro_bottle", 150).InstanceID;
    const vorn::FunctionSendChatMessageRequest offer{
        .ChatID = "en", .ContentType = vorn::MessageContent::ITEM, .ItemInstanceID = nitro};
    // The item is looked up among the sender's own, so another player's instance is not found
    // rather than forbidden.
    EXPECT_EQ(bob.Refused(functions::SendMessageToChatMethod, offer),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);

    const std::string withdrawn =
        ada.Do(functions::SendMessageToChatMethod, offer).Message.MessageID;
    // While the offer stands, the item stays in Ada's inventory, marked by IsInTrading, but can be
    // neither offered again nor used up. Otherwise it could be promised twice, or be gone by the
    // time somebody claims it.
    EXPECT_EQ(ada.Refused(functions::SendMessageToChatMethod, offer),
              ErrorCode::ITEM_NOT_AVAILABLE);
    EXPECT_EQ(ada.Refused(functions::ConsumeItemMethod, {{}, nitro, 1}),
              ErrorCode::ITEM_NOT_AVAILABLE);
    EXPECT_EQ(ada.Do(functions::GetItemByInventoryIDMethod, {.Key = nitro})
                  .Instance.Data.at("IsInTrading"),
              "true");
    // Deleting the message withdraws the offer: it can no longer be claimed, and the lock on the
    // item ends with it, which is why the same offer can be sent again below.
    ada.Do(functions::DeleteChatMessageMethod, {{}, "en", withdrawn});
    EXPECT_EQ(bob.Refused(functions::ClaimItemFormMessageMethod, {{}, "en", withdrawn}),
              ErrorCode::ITEM_NOT_AVAILABLE);

    ada.Do(functions::SendMessageToChatMethod, offer);
    for (int i = 0; i < 100; ++i) {
        Say(bob, "Chatter");
    }
    // The chat now holds the withdrawn offer, the second offer and Bob's hundred messages, 102 in
    // all. After eleven days housekeeping leaves a hundred, so both offers have gone.
    clock.Advance(std::chrono::days(11));
    KeepHouse(Running().Open().Begin());
    EXPECT_EQ(Texts(ada, 1000).size(), 100u);

    // That this offer is accepted shows that housekeeping released the item along with the message
    // it removed. A message dropped without that step would leave the item locked for good.
    const std::string taken = ada.Do(functions::SendMessageToChatMethod, offer).Message.MessageID;
    // Bob buys a bottle of his own first, so that the claimed one arrives where he already has the
    // same item. The claim answers with the giver's id as OwnerID, not with the new owner's.
    Buy(bob, "nitro_bottle", 150);
    const auto claim = bob.Do(functions::ClaimItemFormMessageMethod, {{}, "en", taken});
    EXPECT_EQ(std::pair(claim.OwnerID, claim.Item.RemainingUses),
              std::pair(ada.id, std::optional(6)));
    EXPECT_THAT(Owned(ada), IsEmpty());
}

TEST_P(Social, TheWelcomeComesOnceAndItsRewardCannotBeLost)
{
    ApiPlayer ada = SignIn("ada");
    // PostAuthMethod is repeated before each reading, so a welcome that was handed out on every
    // such call would show up as a second entry, or return after it was removed.
    const auto list = [&](const std::string& category) {
        ada.Do(functions::PostAuthMethod);
        return ada
            .Do(functions::GetNotificationsMethod,
                {{}, vorn::NotificationRequest::GLOBAL, 100, category})
            .Notifications;
    };
    EXPECT_THAT(list("News"), IsEmpty());
    ASSERT_EQ(list("ALL").size(), 1u);
    const vorn::FunctionIDRequest welcome{.ID = list("Rewards").at(0).InstanceID};

    // A notification is looked up in the caller's own inbox, so knowing the id of someone else's
    // is of no use.
    EXPECT_EQ(SignIn("bob").Refused(functions::ClaimNotificationRewardMethod, welcome),
              ErrorCode::NOTIFICATION_NOT_FOUND);
    // Reading does not settle a notification whose reward is still waiting. It keeps counting in
    // the badge and cannot be removed until the reward is claimed; afterwards the badge drops to 0
    // and removal goes through.
    ada.Do(functions::ReadNotificationMethod, welcome);
    EXPECT_EQ(ada.Do(functions::GetNotificationBadgeMethod).Count, 1);
    EXPECT_EQ(ada.Refused(functions::RemoveNotificationMethod, welcome), ErrorCode::ACTION_BLOCKED);
    EXPECT_EQ(ada.Do(functions::ClaimNotificationRewardMethod, welcome)
                  .RewardResult->OriginReward.Lootboxes.size(),
              1u);
    // A new player starts with 1000, as the store tests show, so 250 of this came with the
    // welcome.
    EXPECT_EQ(Balance(ada), 1250);
    EXPECT_EQ(ada.Do(functions::GetNotificationBadgeMethod).Count, 0);
    ada.Do(functions::RemoveNotificationMethod, welcome);
    EXPECT_THAT(list(""), IsEmpty());

    SignIn("bob").Do(functions::SendNotificationToProfileMethod, {{}, ada.id, {"Hello"}});
    SignInAs(Right::Operator)
        .Do(functions::SendNotificationToProfileMethod,
            {{}, ada.id, {"Sorry", "", vorn::RewardObject{{"repair_kit"}}}});
    // The newest comes first: the operator's note with a reward was sent after Bob's plain one and
    // is listed before it. Other tests rely on this when they take at(0) for the note just sent.
    EXPECT_THAT(Each(ada.Do(functions::GetNotificationsMethod).Notifications,
                     &vorn::VornNotification::HasReward),
                ElementsAre(true, false));
}

TEST_P(Social, OneSenderCannotFillAnInboxAndTheSystemKeepsItsRoom)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    // Try leaves the verdict to the caller, since the same call has to succeed in some steps and
    // fail in others.
    const auto send = [&ada](ApiPlayer& sender) {
        return sender.Try(functions::SendNotificationToProfileMethod, {{}, ada.id, {"Race?"}});
    };
    for (int i = 0; i < 10; ++i) {
        ASSERT_FALSE(send(bob).error) << i;
    }
    // Bob's ten notes are his whole share of Ada's inbox, and the eleventh is refused although the
    // inbox as a whole has plenty of room.
    EXPECT_EQ(bob.Refused(functions::SendNotificationToProfileMethod, {{}, ada.id, {"Race?"}}),
              ErrorCode::ACTION_BLOCKED);
    const std::string read =
        ada.Do(functions::GetNotificationsMethod).Notifications.at(0).InstanceID;
    ada.Do(functions::ReadNotificationMethod, {.ID = read});
    EXPECT_TRUE(send(bob).error) << "a read notification still takes its place";
    ada.Do(functions::RemoveNotificationMethod, {.ID = read});
    EXPECT_FALSE(send(bob).error);

    // Other players together fill four fifths of the inbox, whoever they are.
    for (int i = 0; i < 7; ++i) {
        ApiPlayer stranger = SignIn(fmt::format("stranger {}", i));
        for (int j = 0; j < 10; ++j) {
            ASSERT_FALSE(send(stranger).error) << i << " " << j;
        }
    }
    // Bob's ten and the strangers' seventy make eighty. This player has sent nothing yet, so the
    // refusal comes from the share that players have together and not from his own.
    ApiPlayer late = SignIn("late");
    EXPECT_TRUE(send(late).error);
    ApiPlayer admin = SignInAs(Right::Operator);
    // The operator sends twenty, twice what a player may, and so takes the last fifth: 10 + 70 +
    // 20 makes the hundred counted below.
    for (int i = 0; i < 20; ++i) {
        ASSERT_FALSE(send(admin).error) << i;
    }
    EXPECT_EQ(ada.Do(functions::GetNotificationsMethod).Notifications.size(), 100u);
}

TEST_P(Social, EveryTextThatOthersReadPassesTheWordFilter)
{
    // Neither the request nor the title's clan settings switch the filter off.
    EditTitle("title/VornClanData.json", R"("DisplayNameProfanityCheck": true)",
              R"("DisplayNameProfanityCheck": false)");
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    // The name is refused whether the request asks for the check or waives it. Names are refused
    // outright, while the descriptions and notes below are accepted and masked.
    for (const bool asked : {false, true}) {
        EXPECT_EQ(ada.Refused(functions::UpdateProfileDisplayNameMethod,
                              {.DisplayName = "Oh SHIT", .ProfanityCheck = asked}),
                  ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
            << asked;
    }
    EXPECT_EQ(ada.Refused(functions::CreateClanMethod, {.DisplayName = "Twat Crew"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    const std::string clan =
        ada.Do(functions::CreateClanMethod, {.DisplayName = "Owls", .Description = "Fast as fuck"})
            .ClanID;
    // Renaming has to pass the same check as creating, or a harmless name could be swapped for a
    // bad one afterwards.
    EXPECT_EQ(ada.Refused(functions::UpdateClanDisplayNameMethod,
                          {.ClanID = clan, .DisplayName = "Bitch"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    EXPECT_EQ(bob.Do(functions::FindClanMethod, {.ID = "Owls"}).ClanEntity->Description,
              "Fast as ****");
    // An update replaces the text that was masked at creation, so it is masked on its own account:
    // "bullshit" turns into eight asterisks.
    ada.Do(functions::UpdateClanDescriptionMethod, {.ClanID = clan, .Description = "No bullshit"});
    EXPECT_EQ(bob.Do(functions::FindClanMethod, {.ID = "Owls"}).ClanEntity->Description,
              "No ********");

    bob.Do(functions::SendNotificationToProfileMethod, {{}, ada.id, {"Shit", "You bastard"}});
    const auto note = ada.Do(functions::GetNotificationsMethod).Notifications.at(0);
    EXPECT_EQ(std::tuple(note.Title, note.Message), std::tuple("****", "You *******"));
}

TEST_P(Social, NamesHideNothingAndTheFilterSeesThroughWhatTextsHide)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    const std::vector<std::string> disguised{
        "A\u200Bda", "\u202EadA",     "Ad\u00ADa", "A\u2066da\u2069", "\u3164",    "Ada\u115F",
        "Ada\uFE0F", "Ada\U000E0041", "Ada\uFEFF", "A\u2060da",       "A\u0085da", "\u2800"};
    for (const std::string& name : disguised) {
        SCOPED_TRACE(name);
        const auto refusal =
            ada.Refusal(functions::UpdateProfileDisplayNameMethod, {.DisplayName = name});
        // Bad words give the same code, so the message is checked as well to make sure the hidden
        // character was the reason.
        EXPECT_EQ(refusal.VornCode, ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
        EXPECT_THAT(refusal.Message, HasSubstr("invisible"));
        EXPECT_EQ(ada.Refused(functions::CreateClanMethod, {.DisplayName = name}),
                  ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    }
    // Full-width and accented letters can be seen and are allowed in a name. The next call shows
    // that the filter still reads full-width letters as the plain ones.
    ada.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = "Ａｄａ Ölçü"});
    EXPECT_EQ(
        ada.Refused(functions::UpdateProfileDisplayNameMethod, {.DisplayName = "Oh ＳＨＩＴ"}),
        ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);

    Say(ada, "sh\u200Bit happens, ｆｕｃｋ it, bull\u00ADshit\u200D");
    EXPECT_THAT(Texts(bob, 1), ElementsAre("**** happens, **** it, ********"));

    ada.Do(functions::SetProfilesDataMethod, {.Key = "Bio", .Value = "Drives like a twat"});
    ada.Do(functions::SetProfilesMultiplyDataMethod,
           {.Dictionary = {{"FavouriteCar", "Mustang"}, {"Notes", "shit"}}});
    const auto bio = bob.Do(functions::GetProfilesDataMethod, {{ada.id}, {"Bio"}}).Data;
    EXPECT_EQ(bio.at("Bio").Value, "Drives like a ****");
    EXPECT_EQ(ada.Do(functions::GetProfilesDataMethod, {{}, {"Notes"}}).Data.at("Notes").Value,
              "shit")
        << "what only its owner reads is left alone";

    vorn::ProfileNotificationTemplate note{"Hi", "Look"};
    note.CustomData.text = R"({"Line":"wank\u200Ber","Count":3})";
    bob.Do(functions::SendNotificationToProfileMethod, {{}, ada.id, note});
    const auto sent = ada.Do(functions::GetNotificationsMethod).Notifications.at(0);
    EXPECT_EQ(*vorn::Compressor::Decompress(sent.CustomRawData), R"({"Line":"******","Count":3})");
    // Nor may masking make two of its keys one.
    note.CustomData.text = R"({"fucked":1,"fucker":2})";
    // Both keys have six letters and would become the same "******", which would lose one of the
    // two values. The note is refused instead, and the message quotes the key that clashed.
    EXPECT_THAT(bob.Refusal(functions::SendNotificationToProfileMethod, {{}, ada.id, note}).Message,
                HasSubstr(R"("******")"));
}

TEST_P(Social, NamesAreReadAsTheyLookAndNoClanTakesANameThatLooksTaken)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    const auto nameOf = [&](const ApiPlayer& player) {
        return bob.Do(functions::GetProfileDetailMethod, {{player.id}}).DisplayName;
    };
    const std::vector<std::pair<std::string, std::string>> spaced{
        {"Ada\u00A0", "Ada"},
        {"\u3000Ada\u2007Lovelace\u205F", "Ada Lovelace"},
        {"Ada\u202F \u2009King", "Ada King"},
        {"\u2000\u200AAda\u1680", "Ada"},
    };
    for (const auto& [given, kept] : spaced) {
        ada.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = given});
        EXPECT_EQ(nameOf(ada), kept) << given;
        EXPECT_EQ(bob.Do(functions::GetProfileDetailByDisplayNameMethod, {.DisplayName = given})
                      .ProfileID,
                  ada.id)
            << given;
    }
    // Gives the error code, or nullopt if the call went through, so that one comparison serves for
    // both outcomes. The function is a template parameter because profile and clan names are set
    // by different calls that both take a DisplayName.
    const auto refusal = [](ApiPlayer& player, auto function, const std::string& name) {
        const auto tried = player.Try(function, {.DisplayName = name});
        return tried.error ? std::optional(tried.error->VornCode) : std::nullopt;
    };
    for (const std::string blank : {"\u00A0", "\u3000\u2003", "Oh \u0455hit"}) {
        EXPECT_EQ(refusal(ada, functions::UpdateProfileDisplayNameMethod, blank),
                  ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
            << blank;
    }

    const std::string kings =
        ada.Do(functions::CreateClanMethod, {.DisplayName = "Speed Kings\u00A0"}).ClanID;
    const std::vector<std::string> lookalikes{
        "Sp\u0435\u0435d Kings",                                          // Cyrillic e
        "\u0405PEED \u041AINGS",                                          // Cyrillic S and K
        "Speed \u039Aings",                                               // Greek K
        "\uFF33\uFF50\uFF45\uFF45\uFF44 \uFF2B\uFF49\uFF4E\uFF47\uFF53",  // full width
        "Speed\u00A0Kings",
        "\u3000Speed\u2002\u2002Kings",
        "speed kings",
    };
    for (const std::string& name : lookalikes) {
        EXPECT_EQ(refusal(bob, functions::CreateClanMethod, name),
                  ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
            << name;
        // All these spellings are read as one name, so the search finds the existing clan by each
        // of them. The error is tested first because the value has meaning after a success alone.
        const auto found = bob.Try(functions::FindClanMethod, {.ID = name});
        EXPECT_TRUE(!found.error && found.value.ClanEntity->ClanID == kings) << name;
    }
    EXPECT_EQ(bob.Do(functions::FindClanMethod, {.ID = "Speed Kings"}).ClanEntity->DisplayName,
              "Speed Kings");

    // A name all in another script is its own, until a Latin one would look the same.
    bob.Do(functions::CreateClanMethod, {.DisplayName = "\u0412\u0435\u0440\u0430"});
    ApiPlayer cy = SignIn("cy");
    // Names are compared by the shapes of their letters. The four Cyrillic letters above look like
    // B, e, p and a, so "Bepa" is taken, while "Vera", which is how they sound, remains free.
    EXPECT_EQ(refusal(cy, functions::CreateClanMethod, "Bepa"),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    EXPECT_EQ(refusal(cy, functions::CreateClanMethod, "Vera"), std::nullopt);
    // Case counts as little as script, and a capital I passes for a small l.
    ApiPlayer dee = SignIn("dee"), eve = SignIn("eve");
    dee.Do(functions::CreateClanMethod, {.DisplayName = "Hill Racers"});
    EXPECT_EQ(refusal(eve, functions::CreateClanMethod, "HILL RACERS"),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    EXPECT_EQ(refusal(eve, functions::CreateClanMethod, "HiII Racers"),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);

    // The filter reads letters of other scripts as the Latin ones they pass for, and masks what
    // was written.
    EXPECT_TRUE(ada.Try(functions::SendMessageToChatMethod,
                        {.ChatID = "en", .MessageBody = "\u00A0\u3000\u2003"})
                    .error)
        << "a message of spaces says nothing";
    Say(ada, "sh\u0456t happens, \u0405H\u0406T, b\u0456tch\u00A0please, click");
    EXPECT_THAT(Texts(bob, 1), ElementsAre("**** happens, ****, *****\u00A0please, click"));
}

TEST_P(Social, AFloodOfMessagesIsRefusedWhileNormalTypingGoesThrough)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    const std::string chat = std::min(ada.id, bob.id) + std::max(ada.id, bob.id);
    const std::string text(250, 'x');
    int accepted = 0;
    std::string refusal;
    // The clock stands still here, so all these messages fall within one minute. The loop ends at
    // the first refusal, and the thousand merely keeps it finite should none come.
    for (int i = 0; i < 1000 && refusal.empty(); ++i) {
        const auto sent =
            ada.Try(functions::SendMessageToChatMethod, {.ChatID = chat, .MessageBody = text});
        // An error stores its message, which ends the loop; a success is counted. The comma
        // expression gives both branches a text as their value.
        sent.error ? refusal = sent.error->Message : (++accepted, "");
    }
    EXPECT_EQ(accepted, settings.chatMessagesPerMinute);
    EXPECT_THAT(refusal, HasSubstr("too fast"));
    // Bob's badge matches the accepted count, so the refused message left no trace in the dialog.
    EXPECT_EQ(bob.Do(functions::GetDialogBadgeMethod).Count, accepted);
    EXPECT_TRUE(
        ada.Try(functions::SendMessageToChatMethod, {.ChatID = "en", .MessageBody = "hi"}).error)
        << "the rate counts every chat together";

    // Others who type at a person's pace are not held up by it, nor is the sender a minute later.
    for (int minute = 0; minute < 3; ++minute) {
        // Ten messages a minute, spread over two chats, must pass for three minutes on end, even
        // while Ada is held back in the first of them.
        for (int i = 0; i < 5; ++i) {
            Say(bob, "gg", chat);
            Say(bob, "anyone racing?");
        }
        clock.Advance(1min);
        Say(ada, "back", chat);
    }
}

TEST_P(Social, WhereBadWordsAreNotMaskedTheyAreRefused)
{
    EditTitle("title/VornChatData.json", R"("AutomaticModeration": true)",
              R"("AutomaticModeration": false)");
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    const std::string clan = ada.Do(functions::CreateClanMethod, {.DisplayName = "Owls"}).ClanID;
    const std::string said = Say(ada, "Hello").MessageID;
    // Four ways in which a text reaches other players: a new message, an edit, a clan description
    // and a notification. The lambdas hold the players, the clan and the message by reference, so
    // those have to be declared before this list and outlive it.
    const std::vector<std::function<std::optional<vorn::VornError>(const std::string&)>> writes{
        [&](const std::string& text) {
            return ada
                .Try(functions::SendMessageToChatMethod, {.ChatID = "en", .MessageBody = text})
                .error;
        },
        [&](const std::string& text) {
            return ada.Try(functions::ModifyChatMessageMethod, {{}, said, "en", text}).error;
        },
        [&](const std::string& text) {
            return ada
                .Try(functions::UpdateClanDescriptionMethod, {.ClanID = clan, .Description = text})
                .error;
        },
        [&](const std::string& text) {
            return bob.Try(functions::SendNotificationToProfileMethod, {{}, ada.id, {"Hi", text}})
                .error;
        }};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        // A harmless sentence goes the same way right after the bad one, so the refusal can be put
        // down to the word and not to the call.
        const auto error = writes[i]("What the fuck");
        ASSERT_TRUE(error) << i;
        EXPECT_EQ(error->VornCode, ErrorCode::INVALID_INPUT) << i;
        EXPECT_FALSE(writes[i]("What the heck")) << i;
    }
    // One of these is the edited "Hello" and the other the new message. Had the refused text been
    // stored, it would stand among the last two.
    EXPECT_THAT(Texts(bob, 2), ElementsAre("What the heck", "What the heck"));
}

TEST_P(Social, ADuelPairsLiveTicketsThatSuitEachOther)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob"), cy = SignIn("cy"), dee = SignIn("dee");
    const auto status = [](ApiPlayer& player, const services::TicketKey& key) {
        return player.Do(endpoints::kGetTicket, key).Status;
    };
    // Cancelling with no ticket open must succeed.
    ada.Do(endpoints::kCancelTickets, {"Duel"});
    // A player can bring nobody else into a queue, neither as a member nor by naming another
    // ProfileID in the attributes.
    EXPECT_TRUE(ada.Try(endpoints::kCreateTicket, {"Duel", {bob.id}, "{}", 120}).error);
    EXPECT_TRUE(
        ada.Try(endpoints::kCreateTicket, {"Duel", {}, R"({"ProfileID":")" + bob.id + "\"}", 120})
            .error);

    // Dee's ticket is withdrawn before the others arrive and must not be paired with any of them.
    const auto cancelled = Seek(dee, "Duel");
    dee.Do(endpoints::kCancelTickets, {"Duel"});
    EXPECT_EQ(status(dee, cancelled), "Canceled");
    const auto novice = Seek(ada, "Duel", R"({"LevelDifference":1})");
    const auto veteran = Seek(bob, "Duel", R"({"LevelDifference":30})");
    EXPECT_EQ(status(ada, novice), "WaitingForMatch");
    EXPECT_TRUE(bob.Try(endpoints::kGetTicket, novice).error);

    // At 11 Cy is 10 away from Ada's 1 and 19 away from Bob's 30. The first gap is close enough
    // for a duel; the second is not, and neither is the 29 between Ada and Bob, who had been left
    // waiting.
    Seek(cy, "Duel", R"({"LevelDifference":11})");
    clock.Advance(120s);
    EXPECT_EQ(status(bob, veteran), "Canceled");
    // Ada's ticket was due to run out at the same moment as Bob's, so this also shows that a
    // ticket, once matched, no longer expires.
    const services::Ticket ticket = ada.Do(endpoints::kGetTicket, novice);
    EXPECT_EQ(ticket.Status, "Matched");
    const auto members = ada.Do(endpoints::kGetMatch, {"Duel", ticket.MatchID}).Members;
    // Seek sent nothing but the level, so the profile ids found in the attributes were put there
    // by the server.
    EXPECT_THAT(Each(members, &services::MatchMember::Attributes),
                ElementsAre(HasSubstr(ada.id), HasSubstr(cy.id)));
    EXPECT_EQ(bob.Refused(functions::GetMatchMethod, {{}, "Duel", ticket.MatchID}),
              ErrorCode::NOT_ENOUGH_RIGHTS);
}

TEST_P(Social, LargerMatchesFillTheirTeamsOrStartShortAfterAWhile)
{
    std::vector<ApiPlayer> players;
    services::TicketKey meet, battle;
    // Each player waits in two queues at once. Both keys are overwritten on every turn and end up
    // as the tickets of the last player, who does the asking below.
    for (const char* word : {"other", "val", "val", "val"}) {
        ApiPlayer& player = players.emplace_back(SignIn(fmt::format("player {}", players.size())));
        meet = Seek(player, "StreetMeet",
                    fmt::format(R"({{"MatchmakingStringEquality":"{}"}})", word));
        battle = Seek(player, "CrewBattle");
    }
    // Taken after the loop because emplace_back may move the players and leave earlier references
    // dangling.
    ApiPlayer& last = players.back();
    const auto members = [&](const services::TicketKey& key) {
        return last
            .Do(endpoints::kGetMatch, {key.QueueName, last.Do(endpoints::kGetTicket, key).MatchID})
            .Members;
    };
    // Four players fill a crew battle, two on each side, and it starts without the clock having
    // moved.
    EXPECT_THAT(Each(members(battle), &services::MatchMember::Team),
                testing::UnorderedElementsAre("Red", "Red", "Blue", "Blue"));
    // Three of the four gave the same word, too few to start the meet at once. After fifteen
    // seconds it begins with those three and still leaves out the player with the other word.
    EXPECT_EQ(last.Do(endpoints::kGetTicket, meet).MatchID, "");
    clock.Advance(15s);
    EXPECT_EQ(members(meet).size(), 3u);
}

}  // namespace
}  // namespace server
