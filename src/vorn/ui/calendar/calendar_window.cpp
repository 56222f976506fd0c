/*
 * Shows the calendars as tabs and the days of the selected one as slots, and handles collecting a
 * day's reward and buying a calendar. OnEnable clears what the last opening left and requests the
 * calendars; the answer draws the tabs and selects the first, and a selection goes through
 * OnSelectTitle to DrawInstance, which redraws the days. Selection travels by toggle events, so
 * tabs and slots need their actions before their toggles are turned on. A calendar is held both in
 * the tab list and in currentCalendar, and the answers to collecting and buying have to bring both
 * up to date.
 */
#include "vorn/ui/calendar/calendar_window.h"

#include "engine/scene/template.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/vorn_module.h"
#include "vorn/progression/calendar/calendar_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/purchase_button.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

REGISTER_COMPONENT(CalendarTitle);
REGISTER_COMPONENT(CalendarSlot);
REGISTER_COMPONENT(CalendarScroller);
REGISTER_COMPONENT(CalendarTitleScroller);
REGISTER_COMPONENT(CalendarWindow);

namespace {

/// The calendar's icon, its image hidden when the icon table has none.
void DrawIcon(const ui::Image& image, const CalendarInstance& calendar)
{
    const std::string sprite = AvatarUtils::GetSprite(calendar);
    if (!sprite.empty()) image.SetSprite(sprite);
    image.SetActive(!sprite.empty());
}

}  // namespace

void CalendarTitle::OnBound()
{
    // Only switching on counts, so the tab that loses the selection stays silent. The other checks
    // cover a tab that has no action or has not been displayed yet.
    Toggle().OnValueChanged().Add({this, [this](bool on) {
                                       if (on && selectAction && title) selectAction(*title, *this);
                                   }});
}

void CalendarTitle::Display(const CalendarInstance& calendar)
{
    title = calendar;
    displayName.SetLiteral(calendar.DisplayName);
    badgeObject.SetActive(calendar.BadgeCount > 0);
    badge.SetLiteral(std::to_string(calendar.BadgeCount));
    lockObject.SetActive(!calendar.IsAvailable);
    DrawIcon(icon, calendar);
    notification.SetLiteral("");
}

void CalendarTitle::OnLateUpdate()
{
    if (title) notification.SetLiteral(CalendarTXTHandler::GetNotification(*title));
}

void CalendarSlot::OnBound()
{
    Toggle().OnValueChanged().Add({this, [this](bool on) {
                                       if (on && selectAction && position) selectAction(*position);
                                   }});
}

void CalendarSlot::Display(const CalendarPosition& shown)
{
    position = shown;
    rewarded.SetActive(shown.Rewarded);
    missed.SetActive(shown.Missed);
    active.SetActive(shown.Active);
    // Only a day that can be rewarded accepts a press.
    Toggle().SetInteractable(shown.CanBeRewarded);
    title.SetLiteral(CalendarTXTHandler::GetPositionText(shown));
    DrawReward(shown.Reward);
}

// One part of the reward is shown, picked in the order currency, item, lootbox. A reward with two
// currencies and an item shows the first currency with its amount and nothing of the rest. Only a
// currency has a number, so the other branches hide the one a reused slot may still carry.
void CalendarSlot::DrawReward(const std::optional<RewardObject>& reward)
{
    if (!reward || reward->IsEmpty()) {
        rewardDrawer->HideIcon();
        return rewardDrawer->HideValue();
    }
    if (!reward->BundledVirtualCurrencies.empty()) {
        const auto& [code, amount] = *reward->BundledVirtualCurrencies.begin();
        rewardDrawer->DrawCurrency(code);
        return rewardDrawer->DrawValue(std::to_string(amount));
    }
    if (!reward->BundledItems.empty()) {
        rewardDrawer->DrawItem(reward->BundledItems.front());
    } else if (!reward->Lootboxes.empty()) {
        rewardDrawer->DrawItem(reward->Lootboxes.front());
    } else {
        // Experience has no tile, and a pooled slot must not keep another day's.
        rewardDrawer->HideIcon();
    }
    rewardDrawer->HideValue();
}

// Turning the toggle on raises the handler set in OnBound, which is how the active day becomes the
// selected one. The selection action therefore has to be in place before this call.
void CalendarSlot::CheckActive()
{
    if (!position) return;
    Toggle().SetOn(position->Active);
    active.SetActive(position->Active);
}

void CalendarWindow::OnCreate()
{
    Calendar = &VornModule::Get<VornCalendarModule>();
}

void CalendarWindow::OnEnable()
{
    // The selection of the last opening is dropped before the new calendars arrive. While these
    // are empty, OnCollectClick and PurchaseRequest do nothing.
    currentTitle = {};
    currentCalendar.reset();
    currentPosition.reset();
    displayName.SetLiteral("");
    description.SetLiteral("");
    icon.SetActive(false);
    collectBtn.SetActive(false);
    // A collection or purchase still on its way when the window closed never answers here.
    collectBtn.SetInteractable(true);
    purchaseBtn->Self().SetActive(false);
    purchaseBtn->SetActivity(true);
    titleScroller->HideAll();
    positionScroller->HideAll();
    LoadAllCalendars();
}

void CalendarWindow::LoadAllCalendars()
{
    // The window waits for the calendars, rather than say that none is running.
    Calendar->GetAllAvailableCalendars(
        calendars.Read(Requests(), this, &CalendarWindow::OnGetCalendar));
}

void CalendarWindow::OnGetCalendar(const VornGetAllCalendarsResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(calendars, result.Error);
    // With no calendar, the window says so in the place of the tabs and the days.
    calendars.Answered(result.Instances.empty());
    DrawTitles(result.Instances);
}

// The parameter hides the window's member of the same name, which OnGetCalendar uses for the
// waiting and empty states.
void CalendarWindow::DrawTitles(const std::vector<CalendarInstance>& calendars)
{
    const auto template_ =
        engine::Template::Load(VornScriptable::Get<CalendarTemplates>().CalendarTitle);
    std::vector<engine::Ref<CalendarTitle>> titles;
    for (const engine::Object& row : titleScroller->Spawn(template_, calendars)) {
        const auto title = row.GetComponent<CalendarTitle>();
        title->Toggle().SetGroup(titleGroup);
        // Set before the first tab is switched on below, as its toggle event would otherwise find
        // no action to call and no days would be drawn.
        title->SetSelectionAction(
            {this, [this](const CalendarInstance& calendar, CalendarTitle& shown) {
                 OnSelectTitle(calendar, shown);
             }});
        titles.push_back(title);
    }
    // The code below takes the front of titles, which needs at least one calendar.
    if (calendars.empty()) return;
    const ui::Toggle first = titles.front()->Toggle();
    // A tab that is still on from before would not report itself again.
    if (first.IsOn()) return OnSelectTitle(*titles.front()->Title(), *titles.front());
    first.SetOn(true);
}

void CalendarWindow::OnSelectTitle(const CalendarInstance& calendar, CalendarTitle& shownTitle)
{
    currentTitle = &shownTitle;
    // Collections and purchases are written to the list's entry, so it is preferred to the
    // calendar the tab hands over, which serves only when the list has no such ID.
    const CalendarInstance* kept = titleScroller->Find(calendar.ID);
    DrawInstance(kept ? *kept : calendar);
}

std::vector<engine::Ref<CalendarSlot>> CalendarWindow::ShownSlots() const
{
    std::vector<engine::Ref<CalendarSlot>> slots;
    // The pool also holds hidden rows, and those must not take part in the selection of the
    // calendar being drawn.
    for (const engine::Object& row : positionScroller->PoolItems()) {
        if (row.ActiveSelf()) slots.push_back(row.GetComponent<CalendarSlot>());
    }
    return slots;
}

void CalendarWindow::DrawInstance(CalendarInstance drawn)
{
    // The selected day belongs to the calendar being replaced. Until another one is set there is
    // nothing to collect, so the collect button is hidden too.
    currentPosition.reset();
    currentCalendar = std::move(drawn);
    const CalendarInstance& calendar = *currentCalendar;
    collectBtn.SetActive(false);
    displayName.SetLiteral(calendar.DisplayName);
    description.SetLiteral(calendar.Description);
    DrawIcon(icon, calendar);
    // A calendar activated by purchase needs the button only until it is available. One that is
    // unavailable for another reason shows no button.
    const bool needsPurchase =
        calendar.Activation == ActivationType::BY_PURCHASE && !calendar.IsAvailable;

    const auto slotTemplate =
        engine::Template::Load(VornScriptable::Get<CalendarTemplates>().CalendarSlot);
    for (const engine::Object& row : positionScroller->Spawn(slotTemplate, calendar.Positions))
        row.GetComponent<CalendarSlot>()->Toggle().SetGroup(positionGroup);

    // An unavailable calendar has no selected day, so the group must permit that before the loop
    // below turns the toggles off.
    positionGroup.Set("allowSwitchOff", !calendar.IsAvailable);
    for (const auto& slot : ShownSlots()) {
        if (calendar.IsAvailable) {
            // The action comes first because CheckActive can select the active day at once through
            // the toggle event.
            slot->SetSelectionAction({this, &CalendarWindow::OnSelectPosition});
            slot->CheckActive();
        } else {
            // A reused slot may still hold the action of an available calendar. It is cleared so
            // that a press here selects nothing.
            slot->SetSelectionAction({});
            slot->Toggle().SetOn(false);
        }
    }

    purchaseBtn->Self().SetActive(needsPurchase);
    if (needsPurchase) {
        collectBtn.SetActive(false);
        if (calendar.Price) {
            purchaseBtn->Display(*calendar.Price,
                                 {this, [this](const std::string& code, int value) {
                                      PurchaseRequest(code, value);
                                  }});
        }
    }
}

void CalendarWindow::DrawPosition(const CalendarPosition& position)
{
    currentPosition = position;
    // A day already rewarded keeps the button hidden even if it is still flagged as one that can
    // be rewarded.
    collectBtn.SetActive(!position.Rewarded && position.CanBeRewarded);
}

void CalendarWindow::OnCollectClick()
{
    if (!currentCalendar || !currentPosition) return;
    // Blocks a second press while the request is on its way; OnRewardCollected lifts this for
    // success and failure alike. The ID is captured below because currentCalendar may be another
    // one by then.
    collectBtn.SetInteractable(false);
    Calendar->PickupReward(currentCalendar->ID, currentPosition->Position,
                           Requests().Tie([this, id = currentCalendar->ID](const auto& result) {
                               OnRewardCollected(id, result);
                           }));
}

void CalendarWindow::OnRewardCollected(const std::string& calendarID,
                                       const VornPickupCalendarReward& result)
{
    collectBtn.SetInteractable(true);
    // The player may have moved to another calendar meanwhile: the answer belongs to the one
    // asked about, and only that one is drawn again.
    const bool shown = currentCalendar && currentCalendar->ID == calendarID;
    if (!result.IsSuccess) {
        if (shown) collectBtn.SetActive(true);
        return PopupViewer().ShowStackError(*result.Error);
    }
    // Applied to the tab list's entry and, if the calendar is still shown, to the window's copy,
    // since neither follows the other. A badge count of 3 becomes 2, and a tab displayed with 0
    // hides its badge.
    const auto collect = [&](CalendarInstance& calendar) {
        calendar.UpdatePosition(result.UpdatedPosition, result.UpdatedPosition.Position);
        calendar.BadgeCount -= 1;
    };
    titleScroller->Update(calendarID, collect);
    if (!shown) return;
    collectBtn.SetActive(false);
    CalendarInstance updated = *currentCalendar;
    collect(updated);
    DrawInstance(std::move(updated));
    // DrawInstance has reset the position, so the collected day is set after it, and its updated
    // state decides whether the collect button shows.
    DrawPosition(result.UpdatedPosition);
}

void CalendarWindow::PurchaseRequest(const std::string& /*code*/, int /*value*/)
{
    if (!currentCalendar) return;
    // The button stays inactive until OnPurchaseCalendar, so one press sends one request.
    purchaseBtn->SetActivity(false);
    // The server charges its own price, whatever the button showed.
    Calendar->PurchaseCalendar(currentCalendar->ID,
                               Requests().Tie(this, &CalendarWindow::OnPurchaseCalendar));
}

void CalendarWindow::OnPurchaseCalendar(const VornPurchaseCalendarResult& result)
{
    // Done before the result is looked at, so that the player can try again after a failure.
    purchaseBtn->SetActivity(true);
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    const CalendarInstance& bought = result.PurchasedInstance;
    // The list's entry is replaced even if the player has moved to another tab, so that
    // OnSelectTitle finds the bought calendar later. The days are redrawn only if that calendar is
    // still the current one.
    titleScroller->Replace(bought);
    if (currentCalendar && currentCalendar->ID == bought.ID) DrawInstance(bought);
}

}  // namespace vorn
