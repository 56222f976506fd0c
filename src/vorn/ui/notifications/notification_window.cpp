/*
 * Shows a player's notifications and private dialogs in one window with a tab for each. Choosing a
 * tab empties the window and requests its list, and the answer spawns the rows. A chosen
 * notification goes to the drawer, which marks it as read, claims its reward or removes it, and
 * reports each change back through two callbacks so that the window can update the row and the
 * badge. A chosen dialog opens in the chat view instead. Requests are tied to what is shown, so a
 * late answer cannot draw over a newer choice.
 */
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

// The flag alone is not enough: the reward must be present, hold something and not have been given
// yet. DrawContent dereferences Reward on the strength of this check.
bool IsClaimable(const VornNotification& notification)
{
    return notification.HasReward && notification.Reward && !notification.Reward->IsEmpty() &&
           !notification.Rewarded;
}

}  // namespace

// Counts the notifications that ReadAndRewarded does not hold for, so one whose reward still waits
// can count even after it was read.
int CountUnfinished(const std::vector<VornNotification>& notifications)
{
    return static_cast<int>(std::ranges::count_if(
        notifications, [](const VornNotification& shown) { return !shown.ReadAndRewarded(); }));
}

void NotificationSlot::OnEnable()
{
    // The listener is tied to the enabled period, which is why it is added again on each enabling.
    button.OnClick().Add({WhileEnabled(), [this] {
                              if (SelectAction) SelectAction(*this);
                          }});
}

void NotificationSlot::Display(const NotificationSlotRequest& request)
{
    SelectAction = request.SelectAction;
    // Holds the notification chosen in the window, which may be another row's or none; Draw
    // compares it with this row's own to decide on the highlight.
    activeNotification = request.Active;
    notification = request.Notification;
    Draw();
}

void NotificationSlot::Draw()
{
    displayName.SetLiteral(notification.Title);
    unreadDot.SetActive(!notification.ReadAndRewarded());
    dateTitle.SetLiteral(DateUtils::ToLocal(notification.CreatedDate).Format(kDateFormat));
    // Compares by InstanceID, since the two are separate copies and one may have been changed
    // since.
    selectView.SetActive(activeNotification &&
                         activeNotification->InstanceID == notification.InstanceID);
}

void NotificationDrawer::OnEnable()
{
    claimButtom.OnClick().Add({WhileEnabled(), [this] { ClaimHandler(); }});
    removeButtom.OnClick().Add({WhileEnabled(), [this] { RemoveHandler(); }});
}

// Shows a message and, if it is unread, asks the server to mark it. The content is drawn before
// the answer, which draws it again through OnModified with the new state.
void NotificationDrawer::Draw(const VornNotification& shown)
{
    // From now on an answer about the message shown before only keeps the list.
    Requests().Renew();
    notification = shown;
    DrawContent();
    if (shown.Read) return;
    // A message that could not be marked stays unread; that is all.
    Notifications().MarkNotificationAsRead(
        shown.InstanceID, Requests().Tie(
                              [this](const VornModifyNotificationResult& result) {
                                  // Runs while this message is still the one shown: redraws the
                                  // drawer and tells the window.
                                  if (result.IsSuccess) OnModified(result.Notification);
                              },
                              base::Callback<const VornModifyNotificationResult&>(
                                  this, [this](const VornModifyNotificationResult& result) {
                                      // Runs once the drawer has moved on: the row and the badge
                                      // are still brought up to date, but the drawer is left
                                      // alone.
                                      if (result.IsSuccess) Modified(result.Notification);
                                  })));
}

// Needs a stored notification, as it dereferences it unchecked; Draw and OnModified see to that.
void NotificationDrawer::DrawContent()
{
    const VornNotification& shown = *notification;
    emptyState.SetActive(false);
    title.SetLiteral(shown.Title);
    body.SetLiteral(shown.Message);
    claimButtom.SetActive(IsClaimable(shown));
    removeButtom.SetActive(shown.ReadAndRewarded());
    // Cleared first on each drawing, so a reward disappears once it has been claimed and the
    // changed message is drawn again.
    rewardDrawer->Clear();
    if (IsClaimable(shown)) rewardDrawer->Display(*shown.Reward);
}

void NotificationDrawer::OnModified(const VornNotification& changed)
{
    // The drawer may be empty or show another message by now, so only a matching ID replaces its
    // content. The window is told in either case.
    if (notification && notification->InstanceID == changed.InstanceID) {
        notification = changed;
        DrawContent();
    }
    Modified(changed);
}

void NotificationDrawer::Modified(const VornNotification& changed) const
{
    if (OnModifyNotification) OnModifyNotification(changed);
}

void NotificationDrawer::Removed(const VornNotification& removed) const
{
    if (OnRemoveNotification) OnRemoveNotification(removed);
}

void NotificationDrawer::ClaimHandler()
{
    // After Clear there is no message for the button to act on.
    if (!notification) return;
    Notifications().ClaimNotificationReward(
        notification->InstanceID,
        Requests().Tie(
            [this](const VornClaimNotificationRewardResult& result) {
                // The error is shown only while the message is still open. If the player has moved
                // on, the second callback drops a failure silently.
                if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
                OnModified(result.Notification);
            },
            base::Callback<const VornClaimNotificationRewardResult&>(
                this, [this](const VornClaimNotificationRewardResult& result) {
                    if (result.IsSuccess) Modified(result.Notification);
                })));
}

void NotificationDrawer::RemoveHandler()
{
    if (!notification) return;
    Notifications().RemoveNotification(
        notification->InstanceID, Requests().Tie(
                                      [this](const VornModifyNotificationResult& result) {
                                          if (!result.IsSuccess)
                                              return PopupViewer().ShowFabError(*result.Error);
                                          // The window hears of the removal first, takes out the
                                          // row and recounts the badge; then the drawer empties
                                          // itself.
                                          Removed(result.Notification);
                                          Clear();
                                      },
                                      base::Callback<const VornModifyNotificationResult&>(
                                          this, [this](const VornModifyNotificationResult& result) {
                                              // Another message may be open by now, so the drawer
                                              // is not cleared here.
                                              if (result.IsSuccess) Removed(result.Notification);
                                          })));
}

void NotificationDrawer::Clear()
{
    // Makes pending answers stale, so that none of them can fill the drawer again after it was
    // emptied.
    Requests().Renew();
    notification.reset();
    rewardDrawer->Clear();
    claimButtom.SetActive(false);
    removeButtom.SetActive(false);
    title.SetLiteral("");
    body.SetLiteral("");
    emptyState.SetActive(true);
}

void NotificationTab::OnEnable()
{
    // The listener below reports only later changes, so the present state has to be drawn once by
    // hand.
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
                 // Changing tabs also turns the former one off, and that event must not select
                 // anything.
                 if (!on) return;
                 // The tab is looked up by state and not taken from the event; if several were on,
                 // the first in allTabs would win.
                 const auto chosen = std::ranges::find_if(
                     allTabs, [](const auto& each) { return each->Toggle().IsOn(); });
                 if (chosen == allTabs.end()) return;
                 // Stored before the listeners are told, so that they find the new tab already in
                 // place.
                 activeTab = (*chosen)->GetTabType();
                 OnTabSelected(activeTab);
             }});
    }
}

void DialogUI::OnEnable()
{
    Toggle().OnValueChanged().Add({WhileEnabled(), [this](bool on) {
                                       if (on && SelectAction) SelectAction(dialog);
                                   }});
}

void DialogUI::OnDisable()
{
    // A hidden row gives up its choice, so it does not come back selected unless Display says so.
    Toggle().SetOnWithoutNotify(false);
}

void DialogUI::Display(const DialogSlotRequest& request)
{
    Toggle().SetGroup(request.Group);
    // Set without notifying, because the listener would otherwise call SelectAction with the
    // dialog that this row showed before: both are replaced only below.
    Toggle().SetOnWithoutNotify(request.Selected);
    dialog = request.DialogEntry;
    SelectAction = request.SelectAction;
    const ChatMember& other = dialog.InterlocutorProfile;
    displayName.SetLiteral(other.DisplayName);
    // A dialog without messages shows an empty line.
    message.SetLiteral(dialog.LastMessage ? dialog.LastMessage->ContentRawData : "");
    avatar->LoadProfileAvatar(other.ProfileID, other.Avatar);
    avatar->SetClickable(other.ProfileID);
    DrawBadge();
}

void DialogUI::DrawBadge()
{
    // At zero the whole badge is hidden, though its label is still written.
    badgeBody.SetActive(dialog.BadgeCount > 0);
    badgeCount.SetLiteral(std::to_string(dialog.BadgeCount));
}

void DialogUI::OnClickDialog()
{
    if (ClickAction) ClickAction(dialog.InterlocutorProfile.ProfileID);
}

void NotificationWindow::OnCreate()
{
    // Connected once at creation, unlike the row listeners, so tab changes and drawer reports are
    // not tied to the enabled period.
    tabListener->OnTabSelected.Add({this, &NotificationWindow::ShowTab});
    notificationDrawer->OnModifyNotification = {this, &NotificationWindow::OnModifyNotification};
    notificationDrawer->OnRemoveNotification = {this, &NotificationWindow::OnRemoveNotification};
}

void NotificationWindow::OnEnable()
{
    ClearContent();
    // Loads the tab that was chosen last, so reopening the window brings a fresh list without a
    // toggle event.
    ShowTab(tabListener->ActiveTab());
    SetBadge(0);
}

void NotificationWindow::OnDisable()
{
    active.reset();
}

// Empties both lists and the drawer but leaves active alone; ShowTab and OnDisable reset that
// themselves.
void NotificationWindow::ClearContent()
{
    notificationScroller->HideAll();
    dialogScroller->HideAll();
    for (const ui::Toggle& toggle : dialogGroup.Toggles()) {
        // Done silently, so that clearing the group does not run the rows' listeners.
        toggle.SetOnWithoutNotify(false);
    }
    notificationDrawer->Clear();
}

// Empties everything that belongs to the former tab before it requests the new list, so old rows
// and an old chat are not seen while the answer is on its way. MESSAGES fills the notification
// list; any other tab loads the dialogs.
void NotificationWindow::ShowTab(NotificationMenu tab)
{
    notificationScroller->HideAll();
    dialogScroller->HideAll();
    notificationDrawer->Clear();
    active.reset();
    notificationScroller->Self().SetActive(tab == NotificationMenu::MESSAGES);
    dialogScroller->Self().SetActive(tab == NotificationMenu::PRIVATE);
    // The open chat is let go before its view is hidden; OnSelectDialog shows the view again with
    // the next one.
    chatView->Dispose();
    chatView->Self().SetActive(false);

    // Only the tab chosen last fills the window, whichever answer comes last.
    if (tab == NotificationMenu::MESSAGES) {
        notificationDrawer->Self().SetActive(true);
        const VornGetNotificationsRequest request{.Request = query,
                                                  .SpecificCategory = specificCategory};
        return Notifications().GetNotificationList(
            request, notificationScroller->Area().Read(
                         Requests(), [this](const VornGetNotificationsResult& result) {
                             if (!result.IsSuccess)
                                 return PopupViewer().ShowLoadError(notificationScroller->Area(),
                                                                    result.Error);
                             // Cleared again just before drawing, so the answer starts from empty
                             // lists and an empty drawer.
                             ClearContent();
                             DrawNotifications(result.Notifications);
                         }));
    }
    // Dialogs open in the chat view, so the drawer has no place on this tab.
    notificationDrawer->Self().SetActive(false);
    Chat().GetProfileDialogList(
        dialogScroller->Area().Read(Requests(), [this](const VornGetDialogListResult& result) {
            if (!result.IsSuccess)
                return PopupViewer().ShowLoadError(dialogScroller->Area(), result.Error);
            ClearContent();
            DrawDialogs(result.DialogList);
        }));
}

void NotificationWindow::DrawNotifications(const std::vector<VornNotification>& notifications)
{
    std::vector<NotificationSlotRequest> rows;
    for (const VornNotification& notification : notifications) {
        // Each row carries the chosen notification along with its own, which lets it work out its
        // highlight without asking the window.
        rows.push_back({notification, active, {this, &NotificationWindow::OnSelectNotification}});
    }
    notificationScroller->Spawn(
        engine::Template::Load(VornScriptable::Get<NotificationTemplates>().NotificationTitle),
        std::move(rows));
    // Has to follow Spawn, because the count is taken from the scroller's items.
    CountBadge();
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

// Recounts from the rows on every change instead of adjusting a number, so a repeated answer
// cannot make the badge drift. Three rows of which one is read and rewarded give 2.
void NotificationWindow::CountBadge() const
{
    int unfinished = 0;
    for (const NotificationSlotRequest& row : notificationScroller->Items()) {
        unfinished += row.Notification.ReadAndRewarded() ? 0 : 1;
    }
    SetBadge(unfinished);
}

void NotificationWindow::OnSelectNotification(NotificationSlot& slot)
{
    notificationDrawer->Self().SetActive(true);
    notificationDrawer->Clear();
    // A copy, because the updates below change the row that the slot displays.
    const VornNotification chosen = slot.Notification();
    const std::optional<VornNotification> previous = std::exchange(active, chosen);
    // Both rows get the same new choice. Going from A to B, the row of A now holds B, no longer
    // matches its own ID and loses its highlight, while the row of B gains it.
    const auto open = [&](NotificationSlotRequest& row) { row.Active = chosen; };
    if (previous) notificationScroller->Update(previous->InstanceID, open);
    notificationScroller->Update(chosen.InstanceID, open);
    // Comes after active and the rows are set, since drawing an unread message starts a change
    // that returns through OnModifyNotification.
    notificationDrawer->Draw(chosen);
}

void NotificationWindow::OnSelectDialog(const ChatDialogEntry& entry)
{
    const std::string& profileID = entry.InterlocutorProfile.ProfileID;
    dialogScroller->Choose(profileID);
    chatView->Self().SetActive(true);
    // Lets go of the chat that was open before Init takes the new one.
    chatView->Dispose();
    chatView->Init(Chat().GetOrCreatePrivateChatWithProfile(profileID));
    // Opening a dialog counts as reading it. The answer is used only to show an error.
    Chat().ClearDialogBadgeWithProfile(
        profileID, {WhileEnabled(), [](const VornClearDialogBadgeResult& result) {
                        if (!result.IsSuccess) {
                            PopupViewer().ShowFabError(*result.Error);
                        }
                    }});
}

void NotificationWindow::OnModifyNotification(const VornNotification& changed)
{
    // Replaces only the row's notification and keeps its Active and SelectAction, so the highlight
    // and the click still work.
    notificationScroller->Update(changed.InstanceID,
                                 [&](NotificationSlotRequest& row) { row.Notification = changed; });
    CountBadge();
}

void NotificationWindow::OnRemoveNotification(const VornNotification& removed)
{
    notificationScroller->Remove(removed.InstanceID);
    // The answer may concern a message that the player has already left, and then the present
    // choice must stay.
    if (active && active->InstanceID == removed.InstanceID) active.reset();
    CountBadge();
}

void PrivateMessageView::Setup(const std::string& profileID)
{
    // Kept for OnDisable, which has to know whose badge to clear.
    userID = profileID;
    chatView->Init(Chat().GetOrCreatePrivateChatWithProfile(profileID));
    // The empty callback means that a failure goes unreported here, unlike in OnSelectDialog.
    Chat().ClearDialogBadgeWithProfile(profileID, {});
}

void PrivateMessageView::OnDisable()
{
    // Clears the badge once more on closing, which covers messages that came in while the chat was
    // open. Before the first Setup there is no profile to clear it for.
    if (!userID.empty()) Chat().ClearDialogBadgeWithProfile(userID, {});
}

}  // namespace vorn
