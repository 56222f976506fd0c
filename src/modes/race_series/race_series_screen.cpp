/*
 * Shows the series of rivals and prizes with a countdown, and offers either a race or, once all
 * are beaten, an ad that skips the wait. Init does nearly all the work: it renews a series that
 * has run out, restarts the timer and refills the cards from the player's series data. The timer,
 * a return from pause and a watched ad all come back to it through FinishTimer. A race is entered,
 * built and then loaded on a random map.
 */
#include "core/ads/ads_manager.h"
#include "core/buttons/brask_button.h"
#include "core/model/timer_type.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/view_componenet.h"
#include "core/widgets/timer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "modes/model/race_series/race_series_rules.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/race_series/race_series_holders.h"
#include "modes/race_start/random_map.h"

namespace modes {

/// The day's ten rivals and two prizes. It renews a series that has run out.
class RaceSeriesScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Show;

    void Init() override;
    void Show() override;

private:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    /// Renews a series that has run out, and fills the screen again.
    void FinishTimer();
    void UpdateHolders();
    void UpdatePirzesHolder();
    void ScrollToNextRival();
    void OnRaceButtonClicked();
    void OnSkipTimeButtonClicked();
    void CompleteWatchAdSkipTime();

    engine::Ref<core::Timer> timer;
    ui::Text infoText;
    ui::ScrollView scrollRect;
    ui::View raceButtonView;
    ui::View skipTimeView;
    engine::Ref<core::BraskButton> raceButton;
    engine::Ref<core::BraskButton> skipTimeButton;
    std::vector<engine::Ref<RaceSeriesPrizeHolder>> prizesHolders;
    std::vector<engine::Ref<RaceSeriesHolder>> raceSeriesHolders;

    SCENE_FIELDS(timer, infoText, scrollRect, raceButtonView, skipTimeView, raceButton,
                 skipTimeButton, prizesHolders, raceSeriesHolders)
};

REGISTER_COMPONENT(RaceSeriesScreen);

namespace {

const RaceSriesData& Series()
{
    return core::Player().GetRaceSriesData();
}

// currentOpponent is the index of the next rival and so also the number beaten. It reaches
// kOpponentCount when none is left.
bool AllBeaten()
{
    return Series().currentOpponent >= RaceSriesData::kOpponentCount;
}

}  // namespace

void RaceSeriesScreen::Init()
{
    // Comes before the rest, because the timer, cards and text below all read the series that is
    // current by then.
    if (SeriesSecondsLeft() <= 0) RenewRaceSeries();
    // When the time is up the callback runs Init again, which renews the series and starts the
    // next countdown.
    timer->SetTimer(SeriesSecondsLeft(), core::TimerType::None,
                    {this, &RaceSeriesScreen::FinishTimer});
    UpdateHolders();
    UpdatePirzesHolder();
    infoText.SetText(AllBeaten() ? "You have defeated all the racers, get ready for the next!"
                                 : "Defeat each rival until you win the prize at stake. In every "
                                   "day rivals and prizes reset, so hurry up!");
    (AllBeaten() ? skipTimeView : raceButtonView).Show();
    (AllBeaten() ? raceButtonView : skipTimeView).Hide();
}

void RaceSeriesScreen::Show()
{
    // FinishTimer does not pass through here, so it scrolls for itself.
    ViewComponenet::Show();
    ScrollToNextRival();
}

void RaceSeriesScreen::OnEnable()
{
    raceButton->Listen(this, &RaceSeriesScreen::OnRaceButtonClicked);
    skipTimeButton->Listen(this, &RaceSeriesScreen::OnSkipTimeButtonClicked);
}

void RaceSeriesScreen::OnApplicationPause(bool paused)
{
    // A series that ran out during the pause is renewed on return; otherwise this just refills the
    // screen and resets the timer to the time left.
    if (!paused) FinishTimer();
}

void RaceSeriesScreen::FinishTimer()
{
    Init();
    ScrollToNextRival();
}

void RaceSeriesScreen::UpdateHolders()
{
    for (int i = 0; i < std::ssize(raceSeriesHolders); ++i) {
        // Indexes count from 0 and the number on the card from 1, so card 0 reads "1". There must
        // be no more cards than stored rivals, or the lookup throws.
        raceSeriesHolders[i]->SetData(LookInRow(i, Series().currentOpponent), i + 1,
                                      Series().helpers.at(i));
    }
}

void RaceSeriesScreen::UpdatePirzesHolder()
{
    for (int i = 0; i < std::ssize(prizesHolders); ++i) {
        prizesHolders[i]->SetData(i);
    }
}

void RaceSeriesScreen::ScrollToNextRival()
{
    // After the last win the index is one past the last card: with ten rivals, 10 is held at 9.
    const int card = std::min(Series().currentOpponent, RaceSriesData::kOpponentCount - 1);
    scrollRect.CenterOn(raceSeriesHolders.at(card)->Self());
}

void RaceSeriesScreen::OnRaceButtonClicked()
{
    // The test for a rival left comes first, so EnterRace is not called at all when there is
    // nobody to race.
    if (AllBeaten() || !core::Allowed(EnterRace(core::AnalyticsParameterName::RaceSeries))) return;
    BuildSeriesRace();
    LoadRandomMap();
}

void RaceSeriesScreen::OnSkipTimeButtonClicked()
{
    core::Ads().ShowRewardedAds({this, &RaceSeriesScreen::CompleteWatchAdSkipTime});
}

void RaceSeriesScreen::CompleteWatchAdSkipTime()
{
    // Must precede FinishTimer, which renews the series only if no seconds are left.
    SkipSeriesTime();
    FinishTimer();
}

}  // namespace modes
