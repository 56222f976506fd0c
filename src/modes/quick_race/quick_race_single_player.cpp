/*
 * Starts a quick race from two rows of choices, length and difficulty, both preset at random
 * whenever the screen is filled. The race button first asks for entry, then sets up the race from
 * the chosen values and loads a random map.
 */
#include "core/buttons/brask_button.h"
#include "core/model/race_options.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/view_componenet.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/race_start/random_map.h"
#include "modes/widgets/choice_row.h"

namespace modes {

/// Starts a race of a chosen length and difficulty against a generated opponent.
class QuickRaceSinglePlayer : public core::ViewComponenet {
public:
    void Init() override;

private:
    void OnEnable() override;
    void OnRaceButtonClicked();

    engine::Ref<ChoiceRow> distanceButtons;
    engine::Ref<ChoiceRow> diffcultyButtons;
    engine::Ref<core::BraskButton> raceButton;

    SCENE_FIELDS(distanceButtons, diffcultyButtons, raceButton)
};

REGISTER_COMPONENT(QuickRaceSinglePlayer);

void QuickRaceSinglePlayer::Init()
{
    distanceButtons->SelectRandom();
    diffcultyButtons->SelectRandom();
}

void QuickRaceSinglePlayer::OnEnable()
{
    raceButton->Listen(this, &QuickRaceSinglePlayer::OnRaceButtonClicked);
}

void QuickRaceSinglePlayer::OnRaceButtonClicked()
{
    // A refused entry ends the click here, before any race data is changed.
    if (!core::Allowed(EnterRace(core::AnalyticsParameterName::QuickRace))) return;
    // The race has to be set up before the map is loaded, since LoadRandomMap is told nothing
    // about it.
    SetRaceData(core::GameType::QuickRace, distanceButtons->Chosen<core::RaceLength>(),
                diffcultyButtons->Chosen<core::RaceDifficulty>());
    LoadRandomMap();
}

}  // namespace modes
