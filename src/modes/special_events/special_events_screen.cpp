/*
 * Shows the active special event: its opponents, the race the player has reached, and either a
 * race button or a closing message. Filling the screen reads the event's definition and the
 * player's progress, and ends by opening a popup if won cars await a decision or all races are
 * won. A race starts only after the event's own check and the general entry have both allowed it.
 * The bottom part can be refreshed alone, which the claiming of cars uses.
 */
#include "modes/special_events/special_events_screen.h"

#include "cars/model/definition/car_assets.h"
#include "core/buttons/brask_button.h"
#include "core/model/race_options.h"
#include "core/model/repetitive_text.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "menu/model/views.h"
#include "menu/popups/special_event_popups.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/model/special_events/special_event_rules.h"
#include "modes/model/special_events/special_events.h"
#include "modes/model/special_events/special_events_data.h"
#include "modes/race_start/random_map.h"
#include "modes/tournament/holder_champions_single_player.h"
#include "modes/widgets/perfect_launch_toggle.h"
#include "modes/widgets/rules_popup.h"

namespace modes {

REGISTER_COMPONENT(SpecialEventsScreen);

namespace {

constexpr int kRaceCount = SpecialEventsData::kRaceCount;

// The result is dereferenced at once, so the player must have event data before this screen is
// filled.
const SpecialEventsData& Progress()
{
    return *core::Player().GetSpecialEventsData();
}

/// Stays at the last race once that is won.
int RaceOnShow()
{
    return std::min(Progress().currentOpponent, kRaceCount - 1);
}

}  // namespace

void SpecialEventsScreen::Init()
{
    const SpecialEvents& event = ActiveSpecialEvent();
    eventNameText.SetText(event.eventName);
    pointsText.SetText(fmt::format("{}-{}", event.minPoints, event.maxPoints));
    // Counted from 1 for display. With ten races, a currentOpponent of 3 gives "4/10", and 10,
    // after the last win, still gives "10/10".
    raceNumberText.SetText(fmt::format("{}/{}", RaceOnShow() + 1, kRaceCount));
    AsignHolders();
    AsignBottom();
    AskAboutWonCars();
}

void SpecialEventsScreen::Show()
{
    ViewComponenet::Show();
    scrollRect.CenterOn(holderOpponents.at(RaceOnShow())->Self());
}

void SpecialEventsScreen::OnEnable()
{
    infoButton->Listen(this, &SpecialEventsScreen::OnInfoButtonClicked);
    raceButton->Listen(this, &SpecialEventsScreen::OnRaceButtonClicked);
}

void SpecialEventsScreen::AskAboutWonCars()
{
    std::vector<ui::Sprite> sprites;
    for (const GenericOpponentValues* opponent : WonEventCars()) {
        sprites.push_back(cars::CarPicturePath(opponent->carName));
    }
    // A pending decision goes first: if all races are won as well, only the claim popup opens. If
    // neither holds, the pictures go unused.
    if (Progress().needToMakeADecision) {
        core::Views()
            .GetView<menu::SpecialEventsClaimCarPopup>(menu::views::SpecialEventsClaimCarPopup)
            ->SetData(sprites);
    } else if (Progress().CheckWonAllRace()) {
        core::Views()
            .GetView<menu::SpecialEventsWonAllCarsPopup>(menu::views::SpecialEventsWonAllCarsPopup)
            ->SetData(sprites);
    }
}

void SpecialEventsScreen::AsignHolders()
{
    for (int race = 0; race < kRaceCount; ++race) {
        const GenericOpponentValues& opponent = EventOpponent(race);
        // Race, opponent and card share one index, so the scene needs a card for each of the
        // kRaceCount races.
        holderOpponents.at(race)->SetData(LookInRow(race, Progress().currentOpponent),
                                          opponent.carName, opponent.opponentName);
    }
}

void SpecialEventsScreen::AsignBottom()
{
    // Set on each call, though it matters only when the finish view is shown below. Any status but
    // Lose gets the message about won cars.
    finishText.SetText(Progress().raceStatus == SpecialEventsRaceStatus::Lose
                           ? "You raced on and lost the cars. Try again in the next event."
                           : "You have won your cars. Come back for the next event.");
    (Progress().CanRace() ? raceButtonView : finishView).Show();
    (Progress().CanRace() ? finishView : raceButtonView).Hide();
}

void SpecialEventsScreen::OnInfoButtonClicked()
{
    ShowRules(core::RepetitiveText::SPECIAL_EVENTS_INFO);
}

void SpecialEventsScreen::OnRaceButtonClicked()
{
    // The event's check comes first, so that EnterRace is not called for a race the event refuses.
    // Each refusal goes through Allowed and ends the click.
    if (!core::Allowed(CanEnterEventRace()) ||
        !core::Allowed(EnterRace(core::AnalyticsParameterName::SpecialEvents))) {
        return;
    }
    // Stands after both checks, so a refused click never gets as far as the ticket.
    perfectLaunch->SpendTicket();
    SetRaceData(core::GameType::SpecialEvents);
    LoadRandomMap();
}

}  // namespace modes
