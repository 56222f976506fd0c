#include "menu/popups/winner_tournament_popup.h"

#include "core/player/player_manager.h"
#include "menu/model/free_rewards.h"
#include "menu/rewards/prize_view.h"

namespace menu {

REGISTER_COMPONENT(WinnerTournamentPopup);

void WinnerTournamentPopup::SetData()
{
    const auto prizes = DrawTournamentPrizes();
    for (const Prize& prize : prizes)
        prize.AddTo(core::Player().GetProfile());
    core::Player().Save({"Profile"});
    PrizeView::ShowAll(prizeViews, prizes);
    Show();
}

}  // namespace menu
