/*
 * Shows the current daily battle, with its car on the dealer's stage and the state of its races
 * below. Init is the single way to refresh: it replaces an expired battle, restarts the countdown,
 * puts the car on the stage if needed and redraws the bottom part. The countdown and the return
 * from the background both lead back to it, so a battle that ends while the screen is open is
 * replaced as well. The race button checks the entry, pays for it and loads a map.
 */
#include "core/analytics/services_manager.h"
#include "core/buttons/brask_button.h"
#include "core/cards/balance_change.h"
#include "core/model/currency.h"
#include "core/model/repetitive_text.h"
#include "core/model/stored_time.h"
#include "core/model/timer_type.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/timer.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/stage/car_facts.h"
#include "modes/model/daily_battle/daily_battle_data.h"
#include "modes/model/daily_battle/daily_battle_rules.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/race_start/random_map.h"
#include "modes/widgets/perfect_launch_toggle.h"
#include "modes/widgets/rules_popup.h"

namespace modes {

/// The day's car on the dealer's stage, and the nine races for it. It replaces a battle that has
/// run out.
class DailyBattle : public core::ViewComponenet {
public:
    void Init() override;

private:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void AsignCarPincipalInfo();
    void AsignBottom();
    void OnRaceButtonClicked();
    void OnContestRulesButtonClicked() { ShowRules(core::RepetitiveText::DAILY_BATTLE_INFO); }
    void OnPreviewButtonClicked() { garage::ShowroomManager::Required().OpenPreview(); }
    void OnMoreInfoButtonClicked() { core::Views().Show(core::views::All_Info); }
    void OnStartEngineButtonClicked();

    engine::Ref<core::BraskButton> previewButton;
    engine::Ref<core::BraskButton> moreInfoButton;
    engine::Ref<core::BraskButton> contestRulesButton;
    engine::Ref<core::BraskButton> startEngineButton;
    engine::Ref<core::BraskButton> raceButton;
    engine::Ref<PerfectLaunchToggle> perfectLaunch;
    engine::Ref<core::Timer> timer;
    engine::Ref<garage::CarFacts> carFacts;
    ui::Text raceCounterText;
    ui::Text raceCostText;
    ui::Text raceLivesText;
    ui::Image progressImage;
    engine::Object costObj;
    ui::View raceButtonView;
    ui::View winCarView;
    bool init = false;  ///< The battle's car stands on the stage.

    SCENE_FIELDS(previewButton, moreInfoButton, contestRulesButton, startEngineButton, raceButton,
                 perfectLaunch, timer, carFacts, raceCounterText, raceCostText, raceLivesText,
                 progressImage, costObj, raceButtonView, winCarView)
};

REGISTER_COMPONENT(DailyBattle);

namespace {

constexpr int kRaceCount = DailyBattleData::kRaceCount;

// Read-only, so this screen changes the battle only through the functions of the rules. It is
// fetched anew at each use and thus shows the new battle right after CreateDailyBattle.
const DailyBattleData& Battle()
{
    return core::Player().GetDailyBattle();
}

}  // namespace

void DailyBattle::Init()
{
    if (core::SecondsUntil(Battle().finishDate) <= 0) {
        CreateDailyBattle();
        perfectLaunch->ReturnTicket();
        // The stage still holds the old battle's car, so this makes the exchange below place the
        // new one.
        init = false;
    }
    // Has to follow the replacement, or the timer would get the finish date that has already
    // passed.
    timer->SetTimer(core::SecondsUntil(Battle().finishDate), core::TimerType::None,
                    {this, &DailyBattle::Init});
    // The exchange returns the old value and leaves true, so the car is placed on the first call
    // and after a replacement, but not on each refresh.
    if (!std::exchange(init, true)) AsignCarPincipalInfo();
    AsignBottom();
}

void DailyBattle::OnEnable()
{
    contestRulesButton->Listen(this, &DailyBattle::OnContestRulesButtonClicked);
    previewButton->Listen(this, &DailyBattle::OnPreviewButtonClicked);
    moreInfoButton->Listen(this, &DailyBattle::OnMoreInfoButtonClicked);
    startEngineButton->Listen(this, &DailyBattle::OnStartEngineButtonClicked);
    raceButton->Listen(this, &DailyBattle::OnRaceButtonClicked);
}

void DailyBattle::OnApplicationPause(bool paused)
{
    // The battle may have run out while the application was in the background, so the date is
    // checked again on return.
    if (!paused) Init();
}

void DailyBattle::AsignCarPincipalInfo()
{
    garage::ShowroomManager& showroom = garage::ShowroomManager::Required();
    showroom.InstantiateCarForDailyBattle(Battle().car, Battle().carType);
    // Follows the placing of the car, because both the facts and the name are read from the
    // showroom.
    carFacts->Show(showroom, showroom.GetCarName());
}

void DailyBattle::AsignBottom()
{
    const int won = Battle().currentRace;
    // The label names the race to be run, not the number won. With nine races, 0 won gives 1/9 and
    // 8 won gives 9/9. At 9 won, min keeps it from reading 10/9, and the view of the won car
    // replaces the race button.
    raceCounterText.SetText(fmt::format("{}/{}", std::min(won + 1, kRaceCount), kRaceCount));
    // The bar shows finished races, so it lags behind the label: at 9/9 with 8 won it is not yet
    // full. The cast prevents an integer division, which would give 0 until the end.
    progressImage.SetFill(static_cast<float>(won) / kRaceCount);
    raceLivesText.SetText(fmt::format("Rematch: {}", Battle().lives));
    // A race that costs nothing hides the whole price instead of showing 0.
    costObj.SetActive(DailyBattleRaceCost() > 0);
    raceCostText.SetText(std::to_string(DailyBattleRaceCost()));
    (won < kRaceCount ? raceButtonView : winCarView).Show();
    (won < kRaceCount ? winCarView : raceButtonView).Hide();
}

void DailyBattle::OnRaceButtonClicked()
{
    // Leaves before the perfect launch ticket is spent, so a refused entry costs nothing.
    if (!core::Allowed(CanEnterDailyBattleRace())) return;
    perfectLaunch->SpendTicket();
    EnterDailyBattleRace();
    core::ShowBalanceChange(core::BuyType::Brask_Coins, -DailyBattleRaceCost());
    LoadRandomMap();
}

void DailyBattle::OnStartEngineButtonClicked()
{
    core::ServicesManager::SendAnalytics(core::AnalyticsName::StartEngine);
    garage::ShowroomManager::Required().OpenStartEngine();
}

}  // namespace modes
