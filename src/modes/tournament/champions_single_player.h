#pragma once

#include <memory>
#include <vector>

#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace core {
class BraskButton;
}

namespace modes {

class HolderChampionsSinglePlayer;
class PerfectLaunchToggle;
struct ChampionsSinglePlayerData;

/// The bracket of the tournament. The hub's instance starts one, and that of each race scene enters
/// the result and starts the next round.
class ChampionsSinglePlayer : public core::ViewComponenet {
public:
    ChampionsSinglePlayer();
    ~ChampionsSinglePlayer() override;

    /// Draws a new tournament, whose entry has been paid, and shows it.
    void EnterFromGarage();
    /// Enters the result of the player's race and shows the bracket.
    void EnterFormGameplay(bool win);

private:
    using Seats = std::vector<engine::Ref<HolderChampionsSinglePlayer>>;

    void OnEnable() override;
    void DrawBracket();
    void DrawRound(int round, const Seats& seats);
    void OfferRace();
    void OfferExit(bool champion);
    void OnRaceButtonClicked();
    void OnContinueButtonClicked();

    Seats firstRound;
    Seats secoundRound;
    Seats finalRound;
    ui::Text currentRoundText;
    ui::Text currentRaceText;
    ui::View raceButtonView;
    ui::View continueButtonView;
    engine::Ref<core::BraskButton> raceButton;
    engine::Ref<core::BraskButton> continueButton;
    engine::Ref<PerfectLaunchToggle> perfectLaunch;
    std::unique_ptr<ChampionsSinglePlayerData> data;

    SCENE_FIELDS(firstRound, secoundRound, finalRound, currentRoundText, currentRaceText,
                 raceButtonView, continueButtonView, raceButton, continueButton, perfectLaunch)
};

}  // namespace modes
