/*
 * Drives the chat's message popup, user card and item and sticker pickers by taps and direct
 * calls, and checks what they show, what they send and what they hand to their callbacks. The
 * fixture has bo post a message and then signs ann in, so a test starts as ann with one message of
 * her own making still to come and one of somebody else's at hand. Changes reported by the message
 * popup collect in one vector. Calls to the backend need a settle before their outcome is checked,
 * and frames must run before the screen shows it.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/value_controls.h"
#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/ui/chat/pickers.h"
#include "vorn/ui/popups/message_popup.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRoom[] = "VornGlobalChat";

// Answers any name under the prefix with an empty item, so the popups under test are the only
// things with text or buttons on the screen.
const engine::TemplateProvider scenes("ChatPopupScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

class ChatPopups : public support::BackendTest {
protected:
    void SetUp() override { LoadScene("ChatPopupScenes/Plain"); }

    // The message belongs to whoever is signed in at the time of the call. What comes back is the
    // copy from the backend's result, which the popup can then edit or delete.
    ChatMessage Say(const std::string& text)
    {
        return RESULT_OF(VornSendChatMessageResult,
                         chat.SendTextMessageToGroupChat(kRoom, {.MessageBody = text}, done))
            .Message;
    }

    // Each message opened this way reports to the same vector, so a test can count the changes
    // across several openings. The frames run before the lookup, so the popup has drawn its
    // buttons when the caller reads them.
    engine::Ref<MessagePopup> Open(const ChatMessage& message)
    {
        popups.ShowMessagePopup(
            message, [this](const ChatMessage& changed) { modified.push_back(changed); });
        RunFrames();
        return UIView::GetInstance<MessagePopup>(templates.MessagePopup);
    }

    /// The shown ones of the popup's buttons and fields, by id.
    std::vector<std::string> Shown() const
    {
        const engine::Object popup = UIView::GetInstance(templates.MessagePopup);
        std::vector<std::string> shown;
        // The order of these ids is the order that ElementsAre expects in the tests, so a new id
        // must go in at the same place in their lists.
        for (const char* id :
             {"viewProfileButton", "editButton", "saveButton", "deleteButton", "banButton",
              "confirmBanButton", "messageContent", "editField", "banPanel"}) {
            if (popup.Find(id).ActiveSelf()) shown.emplace_back(id);
        }
        return shown;
    }

    // A window that has never been made counts as not shown, which is why the object is tested
    // before its active flag.
    bool IsShown(const TemplatePath& path) const
    {
        const engine::Object window = UIView::GetInstance(path);
        return window && window.ActiveSelf();
    }

    IVornChat& chat = VornModule::Get<VornChatModule>();
    const PopupTemplates& templates = VornScriptable::Get<PopupTemplates>();
    PopupViewer popups;
    // Members are initialised in the order of their declaration, and these three depend on it: bo
    // must be signed in when the message is sent, and ann after it, so that the message is not
    // hers. The chat reference above must exist before the first send.
    const std::string bo = SignInAs("bo");
    const ChatMessage fromBo = Say("Anyone up for a drag?");
    const std::string ann = SignInAs("ann");
    std::vector<ChatMessage> modified;
};

TEST_F(ChatPopups, EachReaderGetsTheActionsThatAreTheirs)
{
    // Sent as plain text and made a sticker only in the local copy. That is enough, as the popup
    // is handed this copy.
    ChatMessage sticker = Say("{}");
    sticker.ContentType = MessageContent::STICKER;
    // Keeps bo as the sender and changes just the target, which shows that the target alone takes
    // the profile button away.
    ChatMessage system = fromBo;
    system.Target = ChatTarget::SYSTEM;

    Open(Say("Mine"));
    EXPECT_TRUE(Shows("Mine"));
    EXPECT_THAT(Shown(), ElementsAre("editButton", "deleteButton", "messageContent"));
    EXPECT_TRUE(Open(sticker)->IsMine());
    // A sticker of one's own can be deleted but not edited, and its raw content must not appear as
    // text.
    EXPECT_THAT(Shown(), ElementsAre("deleteButton", "messageContent"));
    EXPECT_FALSE(Shows("{}"));
    Open(fromBo);
    EXPECT_THAT(Shown(), ElementsAre("viewProfileButton", "messageContent"));
    EXPECT_FALSE(Open(system)->IsMine());
    EXPECT_THAT(Shown(), ElementsAre("messageContent"));
    EXPECT_TRUE(Shows("System"));

    SignInAsStaff();
    // The same message as before, opened again so that the popup works out its buttons for the new
    // role.
    Open(fromBo);
    EXPECT_THAT(Shown(),
                ElementsAre("viewProfileButton", "deleteButton", "banButton", "messageContent"));
}

TEST_F(ChatPopups, AnEditIsSavedAndHandedBackAndEditingAndBanningShutEachOther)
{
    const auto popup = Open(Say("Rce tonight"));
    Tap("Edit");
    EXPECT_THAT(Shown(), ElementsAre("saveButton", "deleteButton", "editField"));
    const auto field =
        UIView::GetInstance(templates.MessagePopup).Find("editField").As<ui::Input>();
    EXPECT_EQ(field.GetText(), "Rce tonight");
    field.SetText("Race tonight");
    Tap("Save");
    Settle();
    RunFrames();
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0].ContentRawData, "Race tonight");
    EXPECT_EQ(modified[0].State, MessageState::MODIFIED);
    EXPECT_THAT(Shown(), ElementsAre("editButton", "deleteButton", "messageContent"));
    EXPECT_TRUE(Shows("Race tonight"));

    // Entering either mode leaves the other.
    SignInAsStaff();
    // Shown directly and without a callback, so nothing more is added to the changes gathered
    // above.
    popup->Show(Say("Staff note"), nullptr);
    popup->EditRequest();
    // The popup is still in edit mode here. Banning must bring the edit button back in place of
    // the save button and swap the field for the ban panel, and the next request does the reverse.
    popup->BanRequest();
    EXPECT_THAT(Shown(), ElementsAre("editButton", "deleteButton", "confirmBanButton", "banPanel"));
    popup->EditRequest();
    EXPECT_THAT(Shown(), ElementsAre("saveButton", "deleteButton", "banButton", "editField"));
}

TEST_F(ChatPopups, AnEditAnsweredAfterThePopupMovedOnReachesOnlyItsOwnMessage)
{
    Open(Say("Rce tonight"));
    Tap("Edit");
    UIView::GetInstance(templates.MessagePopup)
        .Find("editField")
        .As<ui::Input>()
        .SetText("Race tonight");
    // Must come before the tap on Save, as it applies to the next such call. The backend's answer
    // then waits until the popup shows another message.
    link->HoldNext("ModifyChatMessage");
    Tap("Save");
    Settle();
    TapKey("Escape");
    std::vector<ChatMessage> later;
    // The same popup now has a second message and a second callback. The late answer has to go to
    // the callback given with the first message, so this vector stays empty.
    popups.ShowMessagePopup(Say("Who is in?"),
                            [&](const ChatMessage& changed) { later.push_back(changed); });
    RunFrames();
    ReleaseReplies();
    RunFrames();
    EXPECT_TRUE(Shows("Who is in?"));
    EXPECT_FALSE(Shows("Race tonight"));
    EXPECT_THAT(later, testing::IsEmpty());
    ASSERT_EQ(modified.size(), 1u) << "the edited message's list still hears of it";
    EXPECT_EQ(modified[0].ContentRawData, "Race tonight");
}

TEST_F(ChatPopups, AModeratorBansForTheTypedHoursOrNoneAndDeletes)
{
    SignInAsStaff();
    Open(fromBo);
    Tap("Ban");
    const engine::Object popup = UIView::GetInstance(templates.MessagePopup);
    EXPECT_EQ(popup.Find("hoursField").As<ui::Input>().GetText(), "3");
    EXPECT_EQ(popup.Find("reasonField").As<ui::Input>().GetText(), "Chat rule violation");
    // What is not a number bans for no time, which the server refuses; the popup stays.
    popup.Find("hoursField").As<ui::Input>().SetText("two");
    Tap("confirmBanButton");
    Settle();
    RunFrames();
    EXPECT_THAT(link->Sent("BanProfileInChat").back(), testing::HasSubstr("\"BanHours\":0"));
    EXPECT_TRUE(IsShown(templates.MessagePopup));
    EXPECT_TRUE(IsShown(templates.SimplePopup));
    // Closes the error on top and leaves the message popup beneath it, whose fields are used for
    // the second try.
    TapKey("Escape");

    popup.Find("hoursField").As<ui::Input>().SetText("2");
    Tap("confirmBanButton");
    Settle();
    RunFrames();
    EXPECT_THAT(link->Sent("BanProfileInChat").back(), testing::HasSubstr("\"BanHours\":2"));
    EXPECT_FALSE(IsShown(templates.MessagePopup));

    // The successful ban closed the popup, so it is opened again. A count of one after the delete
    // also shows that neither ban reported a change to the message.
    Open(fromBo);
    Tap("Delete");
    Settle();
    RunFrames();
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0].State, MessageState::DELETED);
    EXPECT_FALSE(IsShown(templates.MessagePopup));
}

TEST_F(ChatPopups, TheUserCardOpensForOthersOnly)
{
    // Neither an empty id nor the player's own may even ask the backend for a profile.
    popups.ShowUserInfo("");
    popups.ShowUserInfo(ann);
    Settle();
    EXPECT_THAT(link->Sent("GetProfileDetail"), IsEmpty());

    Open(fromBo);
    Tap("Profile");
    Settle();
    RunFrames();
    EXPECT_FALSE(IsShown(templates.MessagePopup));
    EXPECT_TRUE(IsShown(templates.UserInfoForm));
    EXPECT_TRUE(Shows("Add friend"));
    Tap("Add friend");
    Settle();
    RunFrames();
    EXPECT_FALSE(Shows("Add friend"));

    // With the profile refused, the player must be told, not left with an empty card.
    link->FailNext("GetProfileDetail");
    popups.ShowUserInfo(bo);
    Settle();
    RunFrames();
    EXPECT_TRUE(Shows("Error"));
}

TEST_F(ChatPopups, TheItemPickerSendsTheSparePickedItem)
{
    // Ann needs an unequipped item of her own first, or the picker would have nothing to offer.
    RESULT_OF(VornPurchaseItemWithCurrencyResult,
              VornModule::Get<VornItemsModule>().PurchaseVornItemWithCurrency("street_tyres", "CR",
                                                                              200, done));
    std::vector<std::string> sent;
    popups.ShowItemsPopup([&](const VornInventoryItem& item) { sent.push_back(item.ItemID); });
    Settle();
    RunFrames();
    const auto picker = UIView::GetInstance<SelectItemPopup>(templates.ItemsPopup);
    // The send button stays hidden until an item is picked, so nothing can be sent by accident.
    EXPECT_FALSE(picker->Self().Find("sendButton").ActiveSelf());
    Tap("SimpleItemDrawer");
    ASSERT_TRUE(picker->Selected().has_value());
    Tap("Send");
    EXPECT_THAT(sent, ElementsAre("street_tyres"));
    EXPECT_FALSE(IsShown(templates.ItemsPopup));
}

TEST_F(ChatPopups, TheStickerPickerOffersEveryStickerAndSendsNothingUnpicked)
{
    std::vector<std::string> sent;
    popups.ShowStickersPopup([&](const ChatSticker& sticker) { sent.push_back(sticker.ID); });
    Settle();
    RunFrames();
    const auto picker = UIView::GetInstance<SelectStickerPopup>(templates.StickersPopup);
    const auto rows = picker->Self().GetComponentsInChildren<StickerDrawer>();
    const auto stickers = RESULT_OF(VornGetStickersResult, chat.GetStickersPack(done)).Stickers;
    // Compared with the pack that the backend gives, not with a fixed number, so the test holds
    // when stickers are added.
    EXPECT_EQ(rows.size(), stickers.size());
    TapKey("Escape");
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(IsShown(templates.StickersPopup));
}

}  // namespace
}  // namespace vorn
