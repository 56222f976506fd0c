/*
 * Lets the player take a ticket out of the profile before a race and put it back. The race
 * builder's static flag tells whether a ticket is out, and Reserve changes the count and the flag
 * together, then redraws the button and the bars. Leaving the screen undoes the reservation unless
 * SpendTicket has come first.
 */
#include "modes/widgets/perfect_launch_toggle.h"

#include "core/buttons/state_buttons.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "garage/dealer/showroom_top_bar.h"
#include "menu/bars/main_top_bar.h"
#include "race/model/race_builder.h"

namespace modes {

REGISTER_COMPONENT(PerfectLaunchToggle);

namespace {

using race::RaceBuilder;

int& Tickets()
{
    return core::Player().GetProfile().perfectLaunch;
}

/// The hub and the dealer each have a bar of their own, and a race has none.
template <class Bar>
void RefreshTicketsOn()
{
    for (const auto& bar : engine::FindComponents<Bar>()) {
        if (bar->IsEnabled()) bar->UpdatePerfectLaunchText();
    }
}

}  // namespace

void PerfectLaunchToggle::OnEnable()
{
    perfectLaunchButton->SetData({this, [this](bool) { OnPerfectLaunchButtonClicked(); }});
    ShowState();
}

void PerfectLaunchToggle::OnDisable()
{
    // The player manager may be gone by now, and giving the ticket back needs the profile.
    if (!spent && core::PlayerManager::Instance()) ReturnTicket();
}

void PerfectLaunchToggle::OnPerfectLaunchButtonClicked()
{
    if (RaceBuilder::perfectLaunch) return ReturnTicket();
    if (Tickets() < 1) return core::ShowToast("You don't have enough perfect launches!");
    Reserve(true);
}

void PerfectLaunchToggle::ReturnTicket()
{
    if (!RaceBuilder::perfectLaunch) return;
    Reserve(false);
    // Something else may have saved the profile while the ticket was out.
    core::Player().Save({"Profile"});
}

void PerfectLaunchToggle::SpendTicket()
{
    spent = true;
    if (RaceBuilder::perfectLaunch) core::Player().Save({"Profile"});
}

void PerfectLaunchToggle::Reserve(bool reserve)
{
    // Of 3 tickets, reserving leaves 2 and returning makes it 3 again, so SpendTicket has nothing
    // more to subtract.
    Tickets() += reserve ? -1 : 1;
    RaceBuilder::perfectLaunch = reserve;
    ShowState();
    RefreshTicketsOn<menu::MainTopBar>();
    RefreshTicketsOn<garage::ShowroomTopBar>();
}

void PerfectLaunchToggle::ShowState()
{
    perfectLaunchButton->Activation(RaceBuilder::perfectLaunch);
    perfectLaunchCount.SetText(std::to_string(Tickets()));
}

}  // namespace modes
