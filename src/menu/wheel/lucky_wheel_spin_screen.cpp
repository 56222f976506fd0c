/*
 * Runs a spin of the engine wheel from the button press to the stored prize. A spin is paid for
 * with a ticket or a watched ad, and both ways meet in StartWheelAnim, which draws the prize
 * before anything moves. Flicker then swaps the slots' contents for a few seconds, puts the drawn
 * engine in one of them and plays the landing. FinishWheelAnimation, a cue of that animation,
 * stores the engine and unlocks the buttons.
 */
#include "menu/wheel/lucky_wheel_spin_screen.h"

#include "base/random.h"
#include "cars/model/definition/engine_swap.h"
#include "core/ads/ads_manager.h"
#include "core/audio/audio_manager.h"
#include "core/model/stored_time.h"
#include "core/model/timer_type.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/timer.h"
#include "menu/bars/main_top_bar.h"
#include "menu/model/lucky_wheel.h"
#include "menu/model/views.h"
#include "upgrades/model/part_component_data.h"

namespace menu {

REGISTER_COMPONENT(EngineWheelHolder);
REGISTER_COMPONENT(LuckyWheelSpinScreen);

using core::Views;
using upgrades::PartComponentData;

namespace {

constexpr double kFlickerSeconds = 5;
constexpr float kFirstChangeSeconds = 0.15f;
constexpr float kChangeSeconds = 0.25f;
constexpr int kWinningSlots = 3;
constexpr int kSpinsBeforeAdBreak = 3;

core::Inventory& Storage()
{
    return core::Player().GetProfile().inventory;
}

}  // namespace

// Also switches the name on, so a caller that wants the pictures alone has to hide the names
// afterwards, as OnCreate does.
void EngineWheelHolder::SetData(const ui::Sprite& sprite, std::string_view title)
{
    engineImage.SetSprite(sprite);
    engineNameText.SetText(title);
    engineNameText.SetActive(true);
}

void LuckyWheelSpinScreen::Init()
{
    ShowPrice();
    HideEngineNames();
}

void LuckyWheelSpinScreen::OnCreate()
{
    ShowRandomEngines();
    HideEngineNames();
}

void LuckyWheelSpinScreen::OnEnable()
{
    spinButton->Listen(this, &LuckyWheelSpinScreen::OnSpinButtonClicked);
    infoButton->Listen(this, &LuckyWheelSpinScreen::OnInfoButtonClicked);
}

// A free spin needs both an elapsed wait and an available ad. If the wait is over but there is no
// ad, the ticket price shows and the countdown text stays hidden. This is also the timer's
// callback, and it runs again after each payment to keep freeSpin in step with the display.
void LuckyWheelSpinScreen::ShowPrice()
{
    const double wait = core::SecondsUntil(Storage().newFreeSpinDate);
    freeSpin = wait <= 0 && core::Ads().HaveRewardedAds();
    freeSpinObj.SetActive(freeSpin);
    ticketPriceObj.SetActive(!freeSpin);
    timerInfoTextObj.SetActive(wait > 0);
    timer->SetTimer(wait, core::TimerType::None, {this, &LuckyWheelSpinScreen::ShowPrice});
    ticketsNumberText.SetText(fmt::format("x{}", Storage().WOFTickets));
}

void LuckyWheelSpinScreen::OnSpinButtonClicked()
{
    // Tested before any payment, so a full storage costs neither a ticket nor the daily ad.
    if (Storage().engineDatas.size() >= kMostStoredEngineTypes) {
        core::ShowToast("You can't hold more than 20 different engines in your inventory!");
    } else if (freeSpin) {
        core::Ads().ShowRewardedAds({this, &LuckyWheelSpinScreen::CompleteWatchAd});
    } else if (Storage().WOFTickets > 0) {
        --Storage().WOFTickets;
        StartWheelAnim();
    } else {
        core::Audio().PlaySFX(core::SFXType::Error);
        core::ShowToast("You need a ticket in order to spin the wheel!");
    }
}

void LuckyWheelSpinScreen::CompleteWatchAd()
{
    core::Player().UpdateJobs(JobsType::WatchAd);
    // Has to move before StartWheelAnim, whose ShowPrice then finds a day's wait and turns
    // freeSpin off.
    Storage().newFreeSpinDate = core::TicksFromNow(std::chrono::days(1));
    StartWheelAnim();
}

void LuckyWheelSpinScreen::StartWheelAnim()
{
    ShowPrice();
    core::Audio().PlaySFX(core::SFXType::ClickNormal);
    ++core::Ads().counterSpinWheel;
    SetSpinning(true);
    winEngine = &GetWinEngine();
    engineNameText.SetText(base::EnumName(winEngine->engineName));
    winEngineImage.SetSprite(PartComponentData::Get().GetSprite(winEngine->engineName));
    wheelAnimator.Play("Start");
    StartRoutine(Flicker());
}

// The first change comes after 0.15 s and the others 0.25 s apart, so without frame delays the
// 20th falls at 4.9 s. The end is tested only after each pause, which puts the landing at about
// 5.15 s.
engine::Routine LuckyWheelSpinScreen::Flicker()
{
    const double end = engine::time::Now() + kFlickerSeconds;
    co_await engine::Seconds(kFirstChangeSeconds);
    while (engine::time::Now() < end) {
        ShowRandomEngines();
        co_await engine::Seconds(kChangeSeconds);
    }
    winPlace = base::RandomInt(0, kWinningSlots);
    const auto winner = PartComponentData::Get().GetDataForWheel(winEngine->engineName);
    // Comes after the last random change, which would otherwise overwrite the winner.
    holders.at(winPlace)->SetData(winner.sprite, winner.title);
    wheelAnimator.SetParameter("Selection", static_cast<float>(winPlace));
    wheelAnimator.Play("Land");
}

void LuckyWheelSpinScreen::FinishWheelAnimation()
{
    HideEngineNames();
    SetSpinning(false);
    core::ShowToast("Your new engine has been added to the storage!");
    PlayEffect("Effects/Reward");
    StoreWonEngine(*winEngine);
    // Counting from zero, the first two spins return here and the third goes on to the ad.
    if (core::Ads().counterSpinWheel < kSpinsBeforeAdBreak) return;
    core::Ads().ShowInterstitialFor(&core::AdsManager::counterSpinWheel);
}

void LuckyWheelSpinScreen::ShowRandomEngines()
{
    for (const auto& holder : holders) {
        const auto engine = PartComponentData::Get().GetDataForWheel();
        holder->SetData(engine.sprite, engine.title);
    }
}

void LuckyWheelSpinScreen::HideEngineNames()
{
    for (const auto& holder : holders)
        holder->HideEngineNameText();
}

// Locks the ways out while a prize is drawn but not yet stored. Each call with true needs the
// later one with false from FinishWheelAnimation, or the buttons stay locked.
void LuckyWheelSpinScreen::SetSpinning(bool spinning)
{
    MainTopBar::Get().DisableEnableBackButtonForWheelSpin(!spinning);
    infoButton->MakeInteractable(!spinning);
    spinButton->MakeInteractable(!spinning);
}

void LuckyWheelSpinScreen::PlayEffect(std::string path)
{
    if (core::Player().GetProfile().settings.sfx) sounds.PlayOneShot(engine::AudioClip::Load(path));
}

void LuckyWheelSpinScreen::OnInfoButtonClicked()
{
    Hide();
    Views().Show(menu::views::LuckyWheelContent);
    MainTopBar::Get().AdBackButtonFunction([] { Views().Hide(menu::views::LuckyWheelContent); },
                                           viewName);
}

}  // namespace menu
