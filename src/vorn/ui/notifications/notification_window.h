#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/color.h"
#include "base/enum_names.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/notifications/results.h"
#include "vorn/ui/chat/message_dialog_scroller.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class AvatarDrawer;
class ChatView;
class ManualUpdateBadge;
class NotificationSlot;
class RewardDrawer;

NAMED_ENUM(NotificationMenu, MESSAGES, PRIVATE);

/// One message row as the list draws it.
struct NotificationSlotRequest {
    VornNotification Notification;
    std::optional<VornNotification> Active;  ///< The message that is open, if any.
    base::Callback<NotificationSlot&> SelectAction;
};

/// A row of the inbox: the title, the date and whether it is still unread.
class NotificationSlot : public IScrollableItem<NotificationSlotRequest> {
public:
    void Display(const NotificationSlotRequest& request) override;
    void Select() const { selectView.SetActive(true); }
    void DeSelect() const { selectView.SetActive(false); }
    void SetAsActive(const VornNotification& notification) { activeNotification = notification; }
    void Hide() const { Self().SetActive(false); }
    const VornNotification& Notification() const { return notification; }

private:
    void OnEnable() override;
    void OnDisable() override { SelectAction = {}; }
    void Draw();

    ui::Text displayName;
    ui::Text dateTitle;
    engine::Object unreadDot;
    engine::Object selectView;
    ui::Button button;
    base::Callback<NotificationSlot&> SelectAction;
    std::optional<VornNotification> activeNotification;
    VornNotification notification;

    SCENE_FIELDS(displayName, dateTitle, unreadDot, selectView, button)
};

inline const std::string& NotificationID(const NotificationSlotRequest& row)
{
    return row.Notification.InstanceID;
}

/// The pooled list of the inbox, by the messages' instance ids.
class NotificationTitleScroller : public PreloadScroller<NotificationSlotRequest, &NotificationID> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// The open message: its text, its reward to claim, and its removal once nothing is left to do.
/// An answer that comes once another message is open still reaches OnModifyNotification and
/// OnRemoveNotification, which keep the list, but leaves the panel to the message it shows.
class NotificationDrawer : public engine::Component {
public:
    base::Callback<const VornNotification&> OnModifyNotification;
    base::Callback<const VornNotification&> OnRemoveNotification;

    /// Marks the message read the first time it is drawn.
    void Draw(const VornNotification& shown);
    void ClaimHandler();
    void RemoveHandler();
    void Clear();

private:
    void OnEnable() override;
    void DrawContent();
    /// Hands a changed message on, and draws it while it is the open one.
    void OnModified(const VornNotification& changed);
    void Modified(const VornNotification& changed) const;
    void Removed(const VornNotification& removed) const;

    ui::Text title;
    ui::Text body;
    engine::Ref<RewardDrawer> rewardDrawer;
    ui::Button claimButtom;
    ui::Button removeButtom;
    engine::Object emptyState;
    std::optional<VornNotification> notification;

    SCENE_FIELDS(title, body, rewardDrawer, claimButtom, removeButtom, emptyState)
};

/// A tab of the inbox, whose title is lit while it is chosen.
class NotificationTab : public engine::Component {
public:
    NotificationMenu GetTabType() const { return tabType; }
    ui::Toggle Toggle() const { return Self().As<ui::Toggle>(); }
    void DrawState(bool on) const;

private:
    void OnEnable() override;

    NotificationMenu tabType = NotificationMenu::MESSAGES;
    ui::Text title;
    base::Color activeColor;
    base::Color disableColor;

    SCENE_FIELDS(tabType, title, activeColor, disableColor)
};

/// The inbox's tab bar.
class NotificationTabListener : public engine::Component {
public:
    base::Event<NotificationMenu> OnTabSelected;
    NotificationMenu ActiveTab() const { return activeTab; }

private:
    void OnCreate() override;

    std::vector<engine::Ref<NotificationTab>> allTabs;
    NotificationMenu activeTab = NotificationMenu::MESSAGES;

    SCENE_FIELDS(allTabs)
};

/// A row of the private dialogs: the other player, the last message and the unread count.
class DialogUI : public IScrollableItem<DialogSlotRequest> {
public:
    void Display(const DialogSlotRequest& request) override;
    void SetClickAction(base::Callback<const std::string&> action)
    {
        ClickAction = std::move(action);
    }
    void OnClickDialog();

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawBadge();
    ui::Toggle Toggle() const { return Self().As<ui::Toggle>(); }

    ui::Text displayName;
    ui::Text message;
    ui::Text badgeCount;
    engine::Object badgeBody;
    engine::Ref<AvatarDrawer> avatar;
    ChatDialogEntry dialog;
    base::Callback<const std::string&> ClickAction;
    base::Callback<const ChatDialogEntry&> SelectAction;

    SCENE_FIELDS(displayName, message, badgeCount, badgeBody, avatar)
};

/// The package's inbox: the backend's messages, and the player's private dialogs.
class NotificationWindow : public engine::Component {
public:
    void ShowTab(NotificationMenu tab);
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ClearContent();
    void DrawNotifications(const std::vector<VornNotification>& notifications);
    void DrawDialogs(const std::vector<ChatDialogEntry>& dialogs);
    void SetBadge(int count) const;
    void CountBadge() const;
    void OnSelectNotification(NotificationSlot& slot);
    void OnSelectDialog(const ChatDialogEntry& entry);
    void OnModifyNotification(const VornNotification& changed);
    void OnRemoveNotification(const VornNotification& removed);

    engine::Ref<NotificationTabListener> tabListener;
    engine::Ref<NotificationTitleScroller> notificationScroller;
    engine::Ref<MessageDialogScroller> dialogScroller;
    engine::Ref<NotificationDrawer> notificationDrawer;
    engine::Ref<ManualUpdateBadge> messageBadge;
    engine::Ref<ChatView> chatView;
    ui::ToggleGroup dialogGroup;
    std::string specificCategory;
    NotificationRequest query = NotificationRequest::PROFILE;
    std::optional<VornNotification> active;  ///< The open message.

    SCENE_FIELDS(tabListener, notificationScroller, dialogScroller, notificationDrawer,
                 messageBadge, chatView, dialogGroup)
    OPTIONAL_SCENE_FIELDS(specificCategory, query)
    SCENE_OPERATIONS(CloseWindow)
};

/// Opens the private chat with one player, and marks it read.
class PrivateMessageView : public engine::Component {
public:
    void Setup(const std::string& profileID);

private:
    void OnDisable() override;

    engine::Ref<ChatView> chatView;
    std::string userID;

    SCENE_FIELDS(chatView)
};

/// The number of messages of the list that still want something of the player.
int CountUnfinished(const std::vector<VornNotification>& notifications);

}  // namespace vorn
