/*
 * Asks for confirmation before a championship and starts it. The action button pays first, then
 * hands over to the championship view and clears the hub away behind it.
 */
#include "core/player/player_manager.h"
#include "core/popups/base_brask_popup.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/model/views.h"
#include "modes/model/tournament/tournament_rules.h"
#include "modes/model/views.h"
#include "modes/tournament/champions_single_player.h"

namespace menu {

using core::Player;

/// Spends a ticket, and the fuel and wear of three races, to start a championship.
class EnterChampionsPopup : public core::BaseBraskPopup {
public:
    void Init() override
    {
        avaibleTicketsText.SetText(
            fmt::format("Avaiable tickets: {}", Player().GetProfile().inventory.ticketsTournament));
    }

private:
    void OnActionButtonClicked() override
    {
        // A refused payment ends the click here, so the popup stays open and the hub is left
        // untouched.
        if (!core::Allowed(modes::PayTournamentEntry())) return;

        core::Views()
            .GetView<modes::ChampionsSinglePlayer>(modes::views::ChampionsSinglePlayerMain)
            ->EnterFromGarage();
        // From here on the entry is paid: the race tab goes, and the top bar is updated to show
        // what is left.
        MainManager::HideTab(menu::views::Main_Race);
        MainTopBar::Get().UpdateTobBar();
        MainTopBar::Get().ChangeTopLeftButtons(false, nullptr);
        Hide();
    }

    ui::Text avaibleTicketsText;

    SCENE_FIELDS(avaibleTicketsText)
};

REGISTER_COMPONENT(EnterChampionsPopup);

}  // namespace menu
