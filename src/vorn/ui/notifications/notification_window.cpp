#include "vorn/ui/notifications/notification_window.h"

#include <algorithm>

#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/date_utils.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/notifications/notification_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/badges/base_badge.h"
#include "vorn/ui/chat/chat_view.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/reward_drawer.h"

namespace vorn {

REGISTER_COMPONENT(NotificationSlot);
REGISTER_COMPONENT(NotificationTitleScroller);
REGISTER_COMPONENT(NotificationDrawer);
REGISTER_COMPONENT(NotificationTab);
REGISTER_COMPONENT(NotificationTabListener);
REGISTER_COMPONENT(DialogUI);
REGISTER_COMPONENT(NotificationWindow);
REGISTER_COMPONENT(PrivateMessageView);

namespace {

constexpr char kDateFormat[] = "yyyy-MM-dd HH:mm";

INotificationCenter& Notifications()
{
    return VornModule::Get<VornNotificationModule>();
}

IVornChat& Chat()
{
    return VornModule::Get<VornChatModule>();
}

bool IsClaimable(const VornNotification& notification)
{
    return notification.HasReward && notification.Reward && !notification.Reward->IsEmpty() &&
           !notification.Rewarded;
}

}  // namespace

int CountUnfinished(const std::vector<VornNotification>& notifications)
{
    return static_cast<int>(std::ranges::count_if(
        notifications, [](const VornNotification& shown) { return !shown.ReadAndRewarded(); }));
}

void NotificationSlot::OnEnable()
{
    button.OnClick().Add({WhileEnabled(), [this] {
                              if (SelectAction) SelectAction(*this);
                          }});
}

void NotificationSlot::Display(const NotificationSlotRequest& request)
{
    SelectAction = request.SelectAction;
    activeNotification = request.Active;
    notification = request.Notification;
    Draw();
}

void NotificationSlot::Draw()
{
    displayName.SetLiteral(notification.Title);
    unreadDot.SetActive(!notification.ReadAndRewarded());
    dateTitle.SetLiteral(DateUtils::ToLocal(notification.CreatedDate).Format(kDateFormat));
    selectView.SetActive(activeNotification &&
                         activeNotification->InstanceID == notification.InstanceID);
}

void NotificationDrawer::OnEnable()
{
    claimButtom.OnClick().Add({WhileEnabled(), [this] { ClaimHandler(); }});
    removeButtom.OnClick().Add({WhileEnabled(), [this] { RemoveHandler(); }});
}

void NotificationDrawer::Draw(const VornNotification& shown, engine::Ref<NotificationSlot> slot)
{
    notification = shown;
    notificationSlot = std::move(slot);
    DrawContent();
    if (shown.Read) return;
    const std::string id = shown.InstanceID;
    Notifications().MarkNotificationAsRead(
        id, {this, [this, id](const VornModifyNotificationResult& result) {
                 // A message that could not be marked stays unread; that is all.
                 if (!result.IsSuccess || !notification || notification->InstanceID != id) return;
                 notification = result.Notification;
                 DrawContent();
                 if (OnModifyNotification) OnModifyNotification(result.Notification);
             }});
}

void NotificationDrawer::DrawContent()
{
    const VornNotification& shown = *notification;
    emptyState.SetActive(false);
    title.SetLiteral(shown.Title);
    body.SetLiteral(shown.Message);
    claimButtom.SetActive(IsClaimable(shown));
    removeButtom.SetActive(shown.ReadAndRewarded());
    rewardDrawer->Clear();
    if (IsClaimable(shown)) rewardDrawer->Display(*shown.Reward);
}

void NotificationDrawer::ClaimHandler()
{
    if (!notification) return;
    Notifications().ClaimNotificationReward(
        notification->InstanceID, {this, [this](const VornClaimNotificationRewardResult& result) {
                                       if (!result.IsSuccess)
                                           return PopupViewer().ShowFabError(*result.Error);
                                       notification = result.Notification;
                                       DrawContent();
                                       if (OnModifyNotification)
                                           OnModifyNotification(result.Notification);
                                   }});
}

void NotificationDrawer::RemoveHandler()
{
    if (!notification) return;
    Notifications().RemoveNotification(notification->InstanceID,
                                       {this, [this](const VornModifyNotificationResult& result) {
                                            if (!result.IsSuccess) {
                                                return PopupViewer().ShowFabError(*result.Error);
                                            }
                                            if (notificationSlot) notificationSlot->Hide();
                                            if (OnRemoveNotification) {
                                                OnRemoveNotification(result.Notification);
                                            }
                                            Clear();
                                        }});
}

void NotificationDrawer::Clear()
{
    notification.reset();
    notificationSlot = {};
    rewardDrawer->Clear();
    claimButtom.SetActive(false);
    removeButtom.SetActive(false);
    title.SetLiteral("");
    body.SetLiteral("");
    emptyState.SetActive(true);
}

void NotificationTab::OnEnable()
{
    DrawState(Toggle().IsOn());
    Toggle().OnValueChanged().Add({WhileEnabled(), [this](bool on) { DrawState(on); }});
}

void NotificationTab::DrawState(bool on) const
{
    title.SetColor(on ? activeColor : disableColor);
}

void NotificationTabListener::OnCreate()
{
    for (const auto& tab : allTabs) {
        tab->Toggle().OnValueChanged().Add(
            {this, [this](bool on) {
                 if (!on) return;
                 const auto chosen = std::ranges::find_if(
                     allTabs, [](const auto& each) { return each->Toggle().IsOn(); });
                 if (chosen == allTabs.end()) return;
                 activeTab = (*chosen)->GetTabType();
                 OnTabSelected(activeTab);
             }});
    }
}

void DialogUI::OnCreate()
{
    Chat().OnUnreadMessageClear.Add({this, [this](const ChatDialogEntry& entry) {
                                         if (entry.InterlocutorProfile.ProfileID !=
                                             dialog.InterlocutorProfile.ProfileID) {
                                             return;
                                         }
                                         dialog = entry;
                                         DrawBadge();
                                     }});
}

void DialogUI::OnEnable()
{
    Toggle().OnValueChanged().Add({WhileEnabled(), [this](bool on) {
                                       if (on && SelectAction) SelectAction(dialog);
                                   }});
}

void DialogUI::OnDisable()
{
    Toggle().SetOnWithoutNotify(false);
}

void DialogUI::Display(const DialogSlotRequest& request)
{
    Toggle().SetGroup(request.Group);
    dialog = request.DialogEntry;
    SelectAction = request.SelectAction;
    const ChatMember& other = dialog.InterlocutorProfile;
    displayName.SetLiteral(other.DisplayName);
    message.SetLiteral(dialog.LastMessage ? dialog.LastMessage->ContentRawData : "");
    avatar->LoadProfileAvatar(other.ProfileID, other.Avatar);
    avatar->SetClickable(other.ProfileID);
    DrawBadge();
}

void DialogUI::DrawBadge()
{
    badgeBody.SetActive(dialog.BadgeCount > 0);
    badgeCount.SetLiteral(std::to_string(dialog.BadgeCount));
}

void DialogUI::OnClickDialog()
{
    if (ClickAction) ClickAction(dialog.InterlocutorProfile.ProfileID);
}

void NotificationWindow::OnCreate()
{
    tabListener->OnTabSelected.Add({this, &NotificationWindow::ShowTab});
    notificationDrawer->OnModifyNotification = {this, &NotificationWindow::OnModifyNotification};
    notificationDrawer->OnRemoveNotification = {this, &NotificationWindow::OnRemoveNotification};
}

void NotificationWindow::OnEnable()
{
    ClearContent();
    ShowTab(tabListener->ActiveTab());
    SetBadge(0);
}

void NotificationWindow::OnDisable()
{
    activeSlot = {};
    activeNotifications.reset();
}

void NotificationWindow::ClearContent()
{
    notificationScroller->HideAll();
    dialogScroller->HideAll();
    for (const ui::Toggle& toggle : dialogGroup.Toggles()) {
        toggle.SetOnWithoutNotify(false);
    }
    notificationDrawer->Clear();
}

void NotificationWindow::ShowTab(NotificationMenu tab)
{
    shownTab = tab;
    notificationScroller->HideAll();
    dialogScroller->HideAll();
    notificationDrawer->Clear();
    notificationScroller->Self().SetActive(tab == NotificationMenu::MESSAGES);
    dialogScroller->Self().SetActive(tab == NotificationMenu::PRIVATE);
    chatView->Dispose();
    chatView->Self().SetActive(false);

    if (tab == NotificationMenu::MESSAGES) {
        notificationDrawer->Self().SetActive(true);
        const VornGetNotificationsRequest request{.Request = query,
                                                  .SpecificCategory = specificCategory};
        return Notifications().GetNotificationList(
            request, {WhileEnabled(), [this](const VornGetNotificationsResult& result) {
                          // An answer for a tab that was left meanwhile would clear the other.
                          if (shownTab != NotificationMenu::MESSAGES) return;
                          if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
                          ClearContent();
                          activeNotifications = result.Notifications;
                          DrawNotifications();
                      }});
    }
    notificationDrawer->Self().SetActive(false);
    Chat().GetProfileDialogList({WhileEnabled(), [this](const VornGetDialogListResult& result) {
                                     if (shownTab != NotificationMenu::PRIVATE) return;
                                     if (!result.IsSuccess) {
                                         return PopupViewer().ShowFabError(*result.Error);
                                     }
                                     ClearContent();
                                     DrawDialogs(result.DialogList);
                                 }});
}

void NotificationWindow::DrawNotifications()
{
    if (!activeNotifications) return;
    std::optional<VornNotification> active;
    if (activeSlot) active = activeSlot->Notification();
    std::vector<NotificationSlotRequest> rows;
    for (const VornNotification& notification : *activeNotifications) {
        rows.push_back({notification, active, {this, &NotificationWindow::OnSelectNotification}});
    }
    notificationScroller->Spawn(
        engine::Template::Load(VornScriptable::Get<NotificationTemplates>().NotificationTitle),
        std::move(rows));
    SetBadge(CountUnfinished(*activeNotifications));
}

void NotificationWindow::DrawDialogs(const std::vector<ChatDialogEntry>& dialogs)
{
    std::vector<DialogSlotRequest> rows;
    for (const ChatDialogEntry& entry : dialogs) {
        rows.push_back({entry, dialogGroup, {this, &NotificationWindow::OnSelectDialog}});
    }
    dialogScroller->Spawn(engine::Template::Load(VornScriptable::Get<ChatTemplates>().DialogSlot),
                          std::move(rows));
}

void NotificationWindow::SetBadge(int count) const
{
    messageBadge->UpdateManual(count);
}

void NotificationWindow::OnSelectNotification(NotificationSlot& slot)
{
    notificationDrawer->Self().SetActive(true);
    notificationDrawer->Clear();
    if (activeSlot) activeSlot->DeSelect();
    activeSlot = engine::Ref<NotificationSlot>(&slot);
    slot.Select();
    notificationDrawer->Draw(slot.Notification(), activeSlot);
}

void NotificationWindow::OnSelectDialog(const ChatDialogEntry& entry)
{
    chatView->Self().SetActive(true);
    chatView->Dispose();
    const std::string& profileID = entry.InterlocutorProfile.ProfileID;
    chatView->Init(Chat().GetOrCreatePrivateChatWithProfile(profileID));
    Chat().ClearDialogBadgeWithProfile(
        profileID, {WhileEnabled(), [](const VornClearDialogBadgeResult& result) {
                        if (!result.IsSuccess) {
                            PopupViewer().ShowFabError(*result.Error);
                        }
                    }});
}

void NotificationWindow::OnModifyNotification(const VornNotification& changed)
{
    if (!activeNotifications) return;
    for (VornNotification& shown : *activeNotifications) {
        if (shown.InstanceID == changed.InstanceID) shown = changed;
    }
    DrawNotifications();
}

void NotificationWindow::OnRemoveNotification(const VornNotification& removed)
{
    if (!activeNotifications) return;
    std::erase_if(*activeNotifications, [&](const VornNotification& shown) {
        return shown.InstanceID == removed.InstanceID;
    });
    activeSlot = {};
    const auto remaining = std::move(activeNotifications);
    ClearContent();
    activeNotifications = remaining;
    DrawNotifications();
}

void PrivateMessageView::Setup(const std::string& profileID)
{
    userID = profileID;
    chatView->Init(Chat().GetOrCreatePrivateChatWithProfile(profileID));
    Chat().ClearDialogBadgeWithProfile(profileID, {});
}

void PrivateMessageView::OnDisable()
{
    if (!userID.empty()) Chat().ClearDialogBadgeWithProfile(userID, {});
}

}  // namespace vorn
