// Commands that put a saved player some way into a mode.

#include "core/model/stored_time.h"
#include "core/player/saved_game.h"
#include "engine/storage/storage.h"
#include "playtest/command.h"

namespace playtest {
namespace {

void EditSave(auto edit)
{
    core::SavedGame game = core::SavedGame::Load(engine::LocalSave());
    edit(game);
    game.Store(core::SavedGame::kPlayerSections, engine::LocalSave());
}

int Whole(const Arguments& words, int index)
{
    return static_cast<int>(words.Number(index));
}

/// The first chapter has been told, so only a chapter of this very place is due.
const Command givenCareer("given career", "TEAM OPPONENT", [](Play&, const Arguments& words) {
    EditSave([&](core::SavedGame& game) {
        game.careerData = {.currentTeam = Whole(words, 0),
                           .currentOpponent = Whole(words, 1),
                           .careerStoryDatas = {0}};
    });
});

/// An event that is open for an hour, in which the player has raced on at every choice so far.
const Command givenEvent("given event", "ID RACES_WON", [](Play&, const Arguments& words) {
    modes::SpecialEventsData event{.eventId = Whole(words, 0),
                                   .finishDate = core::TicksFromNow(std::chrono::hours(1)),
                                   .status = modes::SpecialEventsStatus::WaitForEnd,
                                   .firstOpponents = {0, 1, 2, 3, 4, 5, 6},
                                   .lastOpponents = {0, 1, 2}};
    for (int race = 0; race < Whole(words, 1); ++race) {
        if (event.needToMakeADecision) event.Continue();
        event.UpdateData(true);
    }
    EditSave([&](core::SavedGame& game) { game.specialEvents = event; });
});

}  // namespace
}  // namespace playtest
