/*
 * Runs the tournament's bracket screen, both when a tournament starts and after each of its races.
 * A start draws a new bracket. A return from a race loads the stored one, enters the result and
 * saves it, then offers the next race or the way out. Drawing reads the bracket held in this
 * object, so that must be filled before anything is shown. The rules of pairing and winning are
 * left to the tournament rules.
 */
#include "modes/tournament/champions_single_player.h"

#include "core/buttons/brask_button.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "menu/model/views.h"
#include "menu/popups/winner_tournament_popup.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/tournament/tournament_rules.h"
#include "modes/race_start/random_map.h"
#include "modes/tournament/holder_champions_single_player.h"
#include "modes/widgets/perfect_launch_toggle.h"
#include "race/control/race_controller.h"
#include "race/model/race_builder.h"

namespace modes {

REGISTER_COMPONENT(ChampionsSinglePlayer);

namespace {

// Indexed by the current round, so it is valid only while a race remains, rounds 0 to 2.
constexpr std::array<std::string_view, kTournamentRounds> kRoundNames{"quarterfinals", "semifinals",
                                                                      "final"};

CardLook SeatLook(bool isPlayer, bool through)
{
    if (isPlayer) return through ? CardLook::PlayerThrough : CardLook::Player;
    return through ? CardLook::RivalThrough : CardLook::Rival;
}

}  // namespace

ChampionsSinglePlayer::ChampionsSinglePlayer() : data(std::make_unique<ChampionsSinglePlayerData>())
{
}

// Defined here because the header only declares ChampionsSinglePlayerData, and unique_ptr needs
// the complete type to delete it.
ChampionsSinglePlayer::~ChampionsSinglePlayer() = default;

// The new bracket is stored by the call that draws it, so there is no Save here as there is after
// a race.
void ChampionsSinglePlayer::EnterFromGarage()
{
    *data = GenerateChampionsSinglePlayerData();
    ReportGameMode(core::AnalyticsParameterName::Torunament);
    DrawBracket();
    OfferRace();
    Show();
}

void ChampionsSinglePlayer::EnterFormGameplay(bool win)
{
    // Cleared before the early return below, so the flag does not outlast this race even if no
    // bracket can be loaded.
    race::RaceBuilder::perfectLaunch = false;
    auto running = LoadRunningTournament();
    if (!running) return OnContinueButtonClicked();

    *data = *std::move(running);
    // Changes only the copy in memory, hence the Save straight after. Without it the next race
    // scene would load the bracket as it was before this result.
    EnterTournamentResult(*data, win);
    data->Save();
    DrawBracket();
    // Read after the result is entered: a won final leaves round at 3, one past the last.
    // OfferRace must not run then, as there is no name for round 3.
    const bool champion = win && data->round == kTournamentRounds;
    win && !champion ? OfferRace() : OfferExit(champion);
    Show();
    if (!champion) return;

    core::Views().GetView<menu::WinnerTournamentPopup>(menu::views::WinnerTournament)->SetData();
}

void ChampionsSinglePlayer::OnEnable()
{
    raceButton->Listen(this, &ChampionsSinglePlayer::OnRaceButtonClicked);
    continueButton->Listen(this, &ChampionsSinglePlayer::OnContinueButtonClicked);
}

void ChampionsSinglePlayer::DrawBracket()
{
    const std::array rounds{&firstRound, &secoundRound, &finalRound};
    // After a defeat all later rounds are seated, so all three are drawn. Otherwise drawing stops
    // at the current round: round 1 draws rounds 0 and 1. A champion's round 3 gives 4, which the
    // loop limits to 3.
    const int seated = data->defeated ? kTournamentRounds : data->round + 1;
    for (int round = 0; round < std::min(seated, kTournamentRounds); ++round) {
        DrawRound(round, *rounds[round]);
    }
}

void ChampionsSinglePlayer::DrawRound(int round, const Seats& seats)
{
    // Seats are a flat list, two to a pair in order: pair 0 takes seats 0 and 1, pair 1 takes 2
    // and 3. The list must hold twice as many seats as the round has pairs.
    auto seat = seats.begin();
    for (const auto& pair : PairsOf(*data, round)) {
        // Empty until the pair is decided; an empty optional equals neither side, so both racers
        // are then drawn as not yet through.
        const std::optional<int> winner = WinningSeat(*data, round, pair);
        for (const int side : {0, 1}) {
            const race::Racer& racer = side == 0 ? pair.firstRacer : pair.secondRacer;
            (*seat++)->SetData(SeatLook(pair.isPlayer == side, winner == side),
                               racer.racerCar.carName, racer.racerName);
        }
    }
}

void ChampionsSinglePlayer::OfferRace()
{
    currentRoundText.SetText(kRoundNames.at(data->round));
    currentRaceText.SetText(fmt::format("{}/{}", data->round + 1, kTournamentRounds));
    raceButtonView.Show();
}

void ChampionsSinglePlayer::OfferExit(bool champion)
{
    currentRoundText.SetText(champion ? "champion" : "knocked out");
    currentRaceText.SetText("");
    continueButtonView.Show();
}

void ChampionsSinglePlayer::OnRaceButtonClicked()
{
    // No entry is asked for here, unlike in the other modes, because the tournament's entry
    // already covers its three races.
    perfectLaunch->SpendTicket();
    BuildTournamentRace(*data);
    LoadRandomMap();
}

void ChampionsSinglePlayer::OnContinueButtonClicked()
{
    // Also the way out when no running tournament is found after a race.
    race::RaceController::LeaveFor(core::SceneNames::MAIN_SCENE);
}

}  // namespace modes
