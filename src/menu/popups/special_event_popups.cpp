/*
 * Settles what happens to the cars won in a special event. Racing on records the decision and
 * claims nothing, while the other ways out go through `AdCars`, which claims the cars and then
 * refreshes the top bar and the event screen. `SetData` fills and shows each popup.
 */
#include "menu/popups/special_event_popups.h"

#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "menu/bars/main_top_bar.h"
#include "modes/model/special_events/special_event_rules.h"
#include "modes/model/special_events/special_events_data.h"
#include "modes/model/views.h"
#include "modes/special_events/special_events_screen.h"

namespace menu {

REGISTER_COMPONENT(SpecialEventsClaimCarPopup);
REGISTER_COMPONENT(SpecialEventsWonAllCarsPopup);

namespace {

constexpr std::string_view kOneCarAtStake =
    "You can take the car or you can keep racing, but if you lose you will lose this car and the "
    "chance to continue, if you keep winning you will get this car and the car from the next race. "
    "It's your decision!";
constexpr std::string_view kSeveralCarsAtStake =
    "You can take this car or you can keep racing, but if you lose you will lose those cars and "
    "the chance to continue, if you keep winning you will get those cars and the car from the next "
    "race. It's your decision!";

/// Gives the number of cars; the last of them is now the equipped one.
int AdCars()
{
    // Claiming comes first, so that the bar and the event screen refresh from the new state.
    const int count = modes::ClaimEventCars();
    MainTopBar::Get().UpdateTobBar();
    core::Views().GetView<modes::SpecialEventsScreen>(modes::views::SpecialEventsMain)->ClaimCars();
    return count;
}

}  // namespace

void SpecialEventsClaimCarPopup::SetData(const std::vector<ui::Sprite>& carSprites)
{
    Self().Set("carImages", carSprites);
    // One picture means a single car is at stake; two or more switch to the plural text.
    infoText.SetText(carSprites.size() > 1 ? kSeveralCarsAtStake : kOneCarAtStake);
    Show();
}

void SpecialEventsClaimCarPopup::OnActionButtonClicked()
{
    // The cars stay unclaimed and at risk; saving at once makes the decision last.
    core::Player().GetSpecialEventsData()->Continue();
    core::Player().Save({"SpecialEvents"});
    Hide();
}

void SpecialEventsClaimCarPopup::OnBackButtonClicked()
{
    // The cars are claimed while the message is being chosen, so the toast appears after they have
    // been handed over. A count of 1 gives the singular text.
    core::ShowToast(AdCars() > 1 ? "All cars were added in your garage."
                                 : "Car was added in your garage.");
    Hide();
}

void SpecialEventsWonAllCarsPopup::SetData(const std::vector<ui::Sprite>& sprites)
{
    Self().Set("carImages", sprites);
    Show();
}

void SpecialEventsWonAllCarsPopup::OnActionButtonClicked()
{
    // The claim has to precede the scene change, so that the cars are already owned when the next
    // scene loads.
    AdCars();
    engine::scenes::Load(core::SceneNames::CHANGE_CAR);
}

void SpecialEventsWonAllCarsPopup::OnBackButtonClicked()
{
    Hide();
    AdCars();
}

}  // namespace menu
