/*
 * Each `SetData` call draws, pays and saves a fresh set of prizes before showing them.
 */
#include "menu/popups/winner_tournament_popup.h"

#include "menu/model/tournament_prizes.h"
#include "menu/rewards/prize_view.h"

namespace menu {

REGISTER_COMPONENT(WinnerTournamentPopup);

void WinnerTournamentPopup::SetData()
{
    PrizeView::ShowAll(prizeViews, ClaimTournamentPrizes());
    Show();
}

}  // namespace menu
