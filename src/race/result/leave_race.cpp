/*
 * Picks the way out of a race by its game type: a championship uses up a ticket and passes the
 * result to its own view, while other modes leave for a scene.
 */
#include "race/result/leave_race.h"

#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/screens/ui_manager.h"
#include "modes/model/views.h"
#include "modes/tournament/champions_single_player.h"
#include "race/control/race_controller.h"
#include "race/model/race_builder.h"

namespace race {

void LeaveRace(bool win)
{
    using core::GameType;
    if (RaceBuilder::gameType == GameType::ChampionsSinglePlayer) {
        RaceBuilder::UseUpTicket();
        core::Views()
            .GetView<modes::ChampionsSinglePlayer>(modes::views::ChampionsSinglePlayerMain)
            ->EnterFormGameplay(win);
        // Without this return a championship would also leave for the main scene, as its type is
        // not DailyBattle.
        return;
    }
    const bool fromDealer = RaceBuilder::gameType == GameType::DailyBattle;
    RaceController::LeaveFor(fromDealer ? core::SceneNames::SHOWROOM
                                        : core::SceneNames::MAIN_SCENE);
}

}  // namespace race
