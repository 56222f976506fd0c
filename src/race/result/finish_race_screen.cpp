/*
 * Shows how a race went and pays for it. SetData stores the result and fills the player's card
 * before it calls Show; Init does its work once and fills the figures, the shift table and the
 * rewards, then the opponent's card if there is one. Next turns to the rewards page, where a
 * completed ad can pay once and Claim leaves. The total, the ad factor and the offer are settled
 * during Init and read again by the button handlers, so they must be set before any button is
 * used.
 */
#include "race/result/finish_race_screen.h"

#include "base/number_format.h"
#include "cars/model/definition/car_assets.h"
#include "core/ads/ads_manager.h"
#include "core/analytics/services_manager.h"
#include "core/buttons/index_buttons.h"
#include "core/cards/car_info_holder.h"
#include "core/model/go_back_to_shoroom.h"
#include "core/model/race_options.h"
#include "core/model/race_results.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/player/tutorial_progress.h"
#include "core/popups/in_game_notification.h"
#include "engine/storage/storage.h"
#include "engine/time/tween.h"
#include "menu/model/rate_data.h"
#include "modes/model/career/career_data.h"
#include "online/account/auth_controller.h"
#include "race/control/race_controller.h"
#include "race/hud/race_views.h"
#include "race/model/car_figures.h"
#include "race/model/race_builder.h"
#include "race/model/race_progress.h"
#include "race/result/holder_reward.h"
#include "race/result/holder_shift_info.h"
#include "race/result/leave_race.h"

namespace race {
namespace {

using core::AnalyticsName;
using core::AnalyticsParameterName;
using core::GameType;
using core::SceneNames;
using core::ServicesManager;

constexpr int kStatsTab = 0;
constexpr int kShiftsTab = 1;
constexpr int kWinsBetweenBreaks = 4;
constexpr float kTutorialFadeSeconds = 0.5f;
constexpr float kRowFadeSeconds = 0.2f;
constexpr float kRowStaggerSeconds = 0.1f;
constexpr float kLeastGapSeconds = 0.001f;

// A won career race has the ad offer only this early on.
constexpr int kLastTeamWithOffer = 1;
constexpr int kOpponentsWithOffer = 19;

constexpr base::Color kAheadColor{0, 1, 0, 1};
constexpr base::Color kBehindColor{1, 0, 0, 1};

std::string FinishTimeText(float seconds)
{
    return base::FormatFixed(seconds, 3) + "s";
}

std::string TimeText(float seconds)
{
    return base::FormatFixed(seconds, 3) + " s";
}

std::string BandTimeText(float seconds)
{
    // Zero stands for no time here, so it is shown as a dash and not as 0.000 s.
    return seconds == 0 ? "-" : TimeText(seconds);
}

std::string SpeedText(float kmh)
{
    return base::FormatFixed(kmh, 2) + " km/h";
}

void FillCard(core::CarInfoHolder& card, const Racer& racer)
{
    const CarFigures car = CarFigures::Of(racer.racerCar);
    card.SetData(cars::CarPicturePath(racer.racerCar.carName), car.name, racer.racerName,
                 car.classLetter, car.points, car.powerPerTone);
}

void CompleteTutorial()
{
    core::PlayerManager& player = core::Player();
    // Changed before CompleteInterstitial goes on, so LeaveRace and the check of gameType after it
    // already see None.
    RaceBuilder::gameType = GameType::None;
    ServicesManager::SendAnalytics(
        AnalyticsName::Tutorial,
        {{AnalyticsParameterName::Tutorial_Step_3, true},
         {AnalyticsParameterName::Tutorial_FinishMap, player.tutorialMap}});
    // Set before the save, so that the stored profile has it and CompleteInterstitial does not
    // come here again after a later race.
    player.GetProfile().tutorialComplete = true;
    player.Save({"Profile"});
}

}  // namespace

REGISTER_COMPONENT(FinishRaceScreen);

void FinishRaceScreen::OnEnable()
{
    nextButton->Listen(this, &FinishRaceScreen::OnNextButtonClicked);
    doubleCoinsButton->Listen(this, &FinishRaceScreen::OnDoubleCoinsButtonClicked);
    claimButton->Listen(this, &FinishRaceScreen::OnClaimButtonClicked);
}

void FinishRaceScreen::SetData(bool won)
{
    if (opened) return;
    // Stored before Show, because Init chooses the pay and the ad offer by it.
    win = won;
    FillCard(*carInfoHolders[0], RaceBuilder::player);
    playerFinishTimeText.SetText(FinishTimeText(RaceController::Required().player.finishTime));
    ShowRaceView(win ? SubViews::TopWin : SubViews::TopLose);
    if (win) {
        // Only wins move this counter, and the current one is already in it when Claim compares it
        // with kWinsBetweenBreaks.
        ++core::Ads().counterRaceWin;
        if (core::Player().GetRateData().CalculateRace()) ++core::Player().countRaceForRate;
    }
    Show();
}

void FinishRaceScreen::Init()
{
    // The exchange sets the flag and tests its old value in one step. A second pass would reach
    // AsignRewards again and update the profile twice for one race.
    if (std::exchange(opened, true)) return;
    if (core::IsFirstTutorialRace()) return LeaveTutorialRace();

    // Settled before AsignRewards calls UpdateProfile, so it rests on the career position from
    // before that call. The buttons later read the stored answer.
    showDoubleReward = ShowDoubleRewardButton();
    for (const int tab : {kStatsTab, kShiftsTab}) {
        infoButtons[tab]->SetData(tab, {this, &FinishRaceScreen::OnInfoButtonClicked});
    }
    OnInfoButtonClicked(kStatsTab);
    AsignStats();
    // Filling the table is also what counts the perfect shifts, so it has to come before the
    // rewards.
    const int perfectShift = AsignShiftTable();
    // A test drive pays nothing: its total stays zero, and OnNextButtonClicked leaves without
    // turning to the rewards page.
    if (RaceBuilder::gameType != GameType::TestDrive) AsignRewards(perfectShift);

    for (const SubViews view : {SubViews::BackgroundCar, SubViews::Player, SubViews::Next,
                                SubViews::Holder, SubViews::StatsAndShiftaInfo}) {
        ShowRaceView(view);
    }
    if (RaceBuilder::opponent) AsignOpponetCarInfo();
    online::AuthController::Required().UpdateProfile();
}

/// The first race pays nothing, and leads straight to the choice of a car.
void FinishRaceScreen::LeaveTutorialRace()
{
    ServicesManager::SendAnalytics(AnalyticsName::Tutorial,
                                   {{AnalyticsParameterName::Tutorial_Step_1, true}});
    const auto leave = [] {
        // Stops running animations before the scene they belong to is left.
        engine::Tween::KillAll();
        RaceController::LeaveFor(SceneNames::SHOWROOM);
    };
    engine::Tween::To(fadeImage, "opacity", 1.f, kTutorialFadeSeconds)
        .InRealTime()
        .OnComplete({this, leave});
}

bool FinishRaceScreen::ShowDoubleRewardButton() const
{
    // In the career a loss has the offer at any stage, a win only while ShowDoubleRewardCareer
    // allows it. In the other modes it depends on the race being offline.
    if (RaceBuilder::gameType == GameType::Career) return !win || ShowDoubleRewardCareer();
    return !RaceBuilder::IsOnline();
}

bool FinishRaceScreen::ShowDoubleRewardCareer()
{
    const modes::CareerData& career = core::Player().GetCareerData();
    // Both limits must hold: team 1 with opponent 18 has the offer, but team 1 with opponent 19
    // and team 2 with opponent 0 do not.
    return career.currentTeam <= kLastTeamWithOffer && career.currentOpponent < kOpponentsWithOffer;
}

void FinishRaceScreen::AsignStats() const
{
    const RaceCompetitor& run = RaceController::Required().player;
    // The order is that of the text fields in statsText, which has exactly seven. A further figure
    // needs a larger array in the header and one more text in the scene, or the loop below runs
    // past its end.
    const std::array figures{TimeText(run.time60ft),        SpeedText(run.speed60ft),
                             BandTimeText(run.timeTo100),   BandTimeText(run.timeTo200),
                             BandTimeText(run.time80To160), BandTimeText(run.time100To200),
                             SpeedText(run.speedFinish)};
    for (std::size_t row = 0; row < figures.size(); ++row) {
        statsText[row].SetText(figures[row]);
    }
}

int FinishRaceScreen::AsignShiftTable() const
{
    int rows = 0;
    int perfectShift = 0;
    for (const auto& [time, input] : RaceController::Required().player.recordRun) {
        // Other inputs are skipped before the row is counted, so they neither leave a gap nor
        // change the numbering.
        if (input.recordType != RecordType::GearShift) continue;
        // Shifts beyond the last row are neither shown nor counted: with 5 rows and 7 shifts, only
        // the first 5 can add to a loser's shift pay.
        if (rows == std::ssize(holderShiftInfos)) break;
        holderShiftInfos[rows]->SetData(rows % 2 == 1, input, time, rows + 1);
        if (input.shiftType == ShiftType::PerfectShift) ++perfectShift;
        ++rows;
    }
    // Goes on from the first row left unused and hides the rest; with a full table it does
    // nothing.
    for (; rows < std::ssize(holderShiftInfos); ++rows) {
        holderShiftInfos[rows]->Self().SetActive(false);
    }
    return perfectShift;
}

void FinishRaceScreen::AsignRewards(int perfectShift)
{
    const RewardRows rows = CalculateRewards(
        RaceBuilder::raceRewardsHolder,
        {.win = win,
         .perfectStart = RaceController::Required().launchType == core::LaunchType::Perfect,
         .perfectShift = perfectShift,
         .isVip = core::Player().isVip,
         .team = core::Player().GetProfile().team});
    for (std::size_t row = 0; row < rows.size(); ++row) {
        holderRewards[row]->SetData(row % 2 == 0, rows[row]);
    }
    // Kept in the member before the next call, which reads it to choose the factor;
    // CompleteWatchAd needs it again later.
    total = RowOf(rows, core::RaceRewardsType::Total);
    AsignAdsMultiplicatorReward();
    UpdateProfile(win, total, core::Tell);
}

void FinishRaceScreen::AsignAdsMultiplicatorReward()
{
    // Chosen by the whole total, team bonus included, and stored so that the ad pays by the factor
    // the button shows. For 500 coins, 4 would give 2000, over its limit of 1200, while 3.5 gives
    // 1750, within 2000, so the offer is 3.5.
    adMultiplicator = AdMultiplicator(total.coins);
    adsReward->SetData(false, Multiplied(total, adMultiplicator));
    const std::string factor = base::FormatGeneral(adMultiplicator);
    holderAdsMultipliactorText.SetText(fmt::format("Total x{}", factor));
    adsMultiplicatorText.SetText(fmt::format("Claim x{}", factor));
}

void FinishRaceScreen::AsignOpponetCarInfo()
{
    // Needs an opponent, since value() throws on an empty optional; Init checks for one before it
    // calls this.
    FillCard(*carInfoHolders[1], RaceBuilder::opponent.value());
    ShowRaceView(SubViews::Opponent);
    CheckIfCalculatedTimes();
}

void FinishRaceScreen::CheckIfCalculatedTimes()
{
    const std::optional<RaceCompetitor>& opponent = RaceController::Required().opponent;
    // The opponent may still be driving when the screen opens. The difference and the opponent's
    // time then stay unset until CalculateTimeDifference is called once both have finished.
    if (opponent && opponent->finishRace) CalculateTimeDifference();
}

// Reads the opponent without a check, so a caller must know that there is one. Which time belongs
// to the winner follows from win, not from comparing the two.
void FinishRaceScreen::CalculateTimeDifference()
{
    const RaceController& race = RaceController::Required();

    // Two cars that finish within one frame have the same time, yet one of them has lost.
    const float winnerTime = (win ? race.player : *race.opponent).finishTime;
    // With both at 10.500 the loser is given 10.501, so the gap shows as 0.001s, the least that
    // three decimals can show.
    const float loserTime =
        std::max((win ? *race.opponent : race.player).finishTime, winnerTime + kLeastGapSeconds);

    playerFinishTimeText.SetText(FinishTimeText(win ? winnerTime : loserTime));
    opponentFinishTimeText.SetText(FinishTimeText(win ? loserTime : winnerTime));
    // The gap is always positive, so the sign is put in front by hand, as the player sees it:
    // minus for a win, plus for a loss.
    differenceTimeText.SetText((win ? "-" : "+") + FinishTimeText(loserTime - winnerTime));
    differenceTimeText.SetColor(win ? kAheadColor : kBehindColor);
    ShowRaceView(SubViews::DifferenceTime);
    ShowRaceView(SubViews::OpponentFinishTime);
}

void FinishRaceScreen::OnInfoButtonClicked(int index)
{
    // A press on the tab already open changes nothing. The initial -1 matches no tab, so the first
    // call from Init goes through.
    if (std::exchange(cacheSelectedInfo, index) == index) return;
    for (const int tab : {kStatsTab, kShiftsTab}) {
        infoButtons[tab]->ChangeTextColor(tab == index);
    }
    engine::Tween::To(containerInfoSelected, "x", infoButtons[index]->Self().Get<float>("x"),
                      speedSelected);
    ShowRaceView(SubViews::Stats, index == kStatsTab);
    ShowRaceView(SubViews::ShiftInfo, index == kShiftsTab);
    if (index == kShiftsTab) ShowShiftRows();
}

void FinishRaceScreen::ShowShiftRows() const
{
    // The delay grows by a tenth of a second a row, so the third row waits 0.2 s. As a fade lasts
    // 0.2 s, each row starts before the one above it is done.
    float delay = 0;
    for (const ui::View& row : statsViews) {
        row.SetShowAnimation({.seconds = kRowFadeSeconds, .moveDelaySeconds = delay});
        row.Show();
        delay += kRowStaggerSeconds;
    }
}

void FinishRaceScreen::OnNextButtonClicked()
{
    if (RaceBuilder::gameType == GameType::TestDrive) {
        if (std::exchange(leaving, true)) return;
        UpdateDistanceDrive(true);
        // The presence of the key alone decides the way back; its value is not read.
        const bool fromTuning = engine::Prefs().HasKey(core::kGoBackToTuneKey);
        RaceController::LeaveFor(fromTuning ? SceneNames::MULTIPLE_GARAGE : SceneNames::SHOWROOM);
        return;
    }
    for (const SubViews view :
         {SubViews::StatsAndShiftaInfo, SubViews::Next, SubViews::Stats, SubViews::ShiftInfo}) {
        HideRaceView(view);
    }
    for (const SubViews view :
         {SubViews::Reward, SubViews::RewardTotal, SubViews::RewardClaimButton}) {
        ShowRaceView(view);
    }
    // The offer can be absent or already used, so these two views follow the flag, unlike the ones
    // above.
    ShowRaceView(SubViews::RewardAds, showDoubleReward);
    ShowRaceView(SubViews::RewardDoubleButton, showDoubleReward);
}

void FinishRaceScreen::OnDoubleCoinsButtonClicked()
{
    // Once the player is leaving, no new ad is started.
    if (!leaving) core::Ads().ShowRewardedAds({this, &FinishRaceScreen::CompleteWatchAd});
}

void FinishRaceScreen::CompleteWatchAd()
{
    // Clearing the flag while testing it makes the offer good for one payment: a second completion
    // finds it false and returns.
    if (!std::exchange(showDoubleReward, false)) return;
    PayAdReward(total, adMultiplicator);
    // The Total row now shows the multiplied sum, but the member total keeps the plain one.
    RowOf(holderRewards, core::RaceRewardsType::Total)
        ->UpdateValues(Multiplied(total, adMultiplicator));
    ServicesManager::SendAnalytics(AnalyticsName::DoubleRewardFinishRace);
    HideRaceView(SubViews::RewardAds);
    HideRaceView(SubViews::RewardDoubleButton);
    claimButtonText.SetText("Next");
}

void FinishRaceScreen::OnClaimButtonClicked()
{
    // Further presses are ignored while an interstitial is up or the scene is being left.
    if (std::exchange(leaving, true)) return;
    // Saved before the interstitial, so the race's pay does not depend on how the ad ends.
    core::Player().Save({"Profile"});
    // With the counter at 3 the player leaves at once and it stays at 3; the next win makes it 4
    // and an interstitial is asked for. Passing false keeps the count, which goes back to zero
    // only when the ad's callback passes true.
    if (core::Ads().counterRaceWin < kWinsBetweenBreaks) return CompleteInterstitial(false);
    core::Ads().ShowInterstitial({this, &FinishRaceScreen::CompleteInterstitial});
}

void FinishRaceScreen::CompleteInterstitial(bool reset)
{
    if (reset) core::Ads().counterRaceWin = 0;
    // Has to come before LeaveRace, because it changes the gameType and the profile.
    if (!core::Player().GetProfile().tutorialComplete) CompleteTutorial();
    engine::Tween::KillAll();
    LeaveRace(win);
    if (RaceBuilder::gameType == GameType::ChampionsSinglePlayer) Hide();
}

}  // namespace race
