/*
 * Shows the daily prizes as a scrolling track and pays out the current one. The tiles are created
 * once from DailyRewardData, while ShowTrack redraws what changes: tile states, the hub's flag,
 * the claim button and the countdown. It runs on Init, after a successful claim and when the
 * countdown ends. The position on the track is kept in the profile, reached through Track(). After
 * a claim, an ordinary prize goes on to the doubling popup, while a car just gets a toast.
 */
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/values/get_car_values.h"
#include "core/model/brask_colors.h"
#include "core/model/repetitive_text.h"
#include "core/model/stored_time.h"
#include "core/model/timer_type.h"
#include "core/notifications/notification_manager.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/widgets/timer.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "engine/ui/scroll_view.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/model/daily_reward_data.h"
#include "menu/rewards/doubling_popups.h"
#include "menu/rewards/prize_view.h"

namespace menu {

namespace {

constexpr float kScrollSeconds = 0.5f;

DailyRewardPlayerData& Track()
{
    return core::Player().GetProfile().dailyReward;
}

}  // namespace

/// The tile of one day.
class DailyRewardHolder : public engine::Component {
public:
    void SetData(int day, const DailyRewardData::Helper& reward)
    {
        dayNumberText.SetText(fmt::format("Day {}", day + 1));
        Self().Set("isCar", reward.IsCar());
        // An ordinary prize is drawn by its PrizeView and ends here. The widgets filled below are
        // for a car, which shows its picture, name and power-to-weight figure instead of an
        // amount.
        if (!reward.IsCar()) return prizeView->SetData(reward.prize);

        const cars::CarDefinition& car = cars::LoadCarDefinition(reward.carName);
        const float powerPerTone = cars::GetCarValues::CaluclatePowerPerTone(
            car.GetPowerWithMultiplayer(), car.GetWeight());
        rewardImage.SetSprite(cars::CarPicturePath(reward.carName));
        amountText.SetText(cars::ConvertCarName::Convert(reward.carName));
        powerPerToneText.SetText(core::WithPowerPerToneUnit(fmt::format("{:.0f}", powerPerTone)));
    }

    void SetStatus(int day, int currentDay)
    {
        // Exactly one of the three marks is on: with currentDay at 3, days 0 to 2 are claimed, day
        // 3 is current and later days are padlocked.
        padlockObj.SetActive(day > currentDay);
        currentObj.SetActive(day == currentDay);
        claimedObj.SetActive(day < currentDay);
        borderImage.Set("borderColor",
                        day == currentDay ? base::kWhite : core::BraskColors::DAILY_REWARD_NORMAL);
    }

private:
    engine::Ref<PrizeView> prizeView;
    ui::Text amountText;
    ui::Text dayNumberText;
    ui::Text powerPerToneText;
    ui::Image rewardImage;
    engine::Object borderImage;
    engine::Object padlockObj;
    engine::Object claimedObj;
    engine::Object currentObj;

    SCENE_FIELDS(prizeView, amountText, dayNumberText, powerPerToneText, rewardImage, borderImage,
                 padlockObj, claimedObj, currentObj)
};

/// The track of eighteen daily prizes. A missed day costs nothing: the next prize waits.
class DailyRewardScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        // Tiles are kept between openings; without this test each Init would append the whole
        // track again.
        if (holders.empty()) AsignContent();
        ShowTrack();
    }

private:
    void OnEnable() override
    {
        claimButton->Listen(this, &DailyRewardScreen::OnClaimButtonClicked);
    }

    void AsignContent()
    {
        for (int day = 0; const auto& reward : DailyRewardData::Get().helpers) {
            holders.push_back(holderTemplate.Instantiate<DailyRewardHolder>(scrollRect.Content()));
            holders.back()->SetData(day++, reward);
        }
    }

    void ShowTrack()
    {
        const DailyRewardPlayerData& track = Track();
        for (int day = 0; day < std::ssize(holders); ++day) {
            holders[day]->SetStatus(day, track.currentDay);
        }
        // The hub's flag is set first and read back for the button, so both follow the same answer
        // from IsDue.
        Hub().SetNeedToClaimDailyReward(track.IsDue());
        claimButton->MakeInteractable(Hub().NeedToClaimDailyReward());
        finishedObj.SetActive(track.IsFinished());
        // The countdown is shown just while the player has to wait: not when a prize is ready, nor
        // after the last one.
        containerTimer.SetActive(!track.IsDue() && !track.IsFinished());
        // When the wait ends the timer calls this method again, which enables the claim button
        // without the screen being reopened.
        comeBackTimer->SetTimer(core::SecondsUntil(track.nextRewardDate), core::TimerType::None,
                                {this, &DailyRewardScreen::ShowTrack});
        // On a finished track currentDay can lie one past the last tile. With eighteen days, 18
        // becomes 17, so the view rests on the last tile.
        ScrollTo(std::min(track.currentDay, DailyRewardPlayerData::kDayCount - 1));
    }

    void ScrollTo(int day)
    {
        // The starting position is captured once, but the target is asked for at each step of the
        // tween, so the scroll still ends on the tile if the layout shifts meanwhile. A day
        // without a tile makes `at` throw.
        const auto scroll = [this, day, from = scrollRect.GetPosition()](float share) {
            const float to = scrollRect.PositionOf(holders.at(day)->Self());
            scrollRect.SetPosition(std::lerp(from, to, share));
        };
        engine::Tween::Run(kScrollSeconds, {this, scroll});
    }

    void OnClaimButtonClicked()
    {
        // Looked up before the claim, which can move currentDay on. The reference stays with the
        // claimed day's entry, so the code after the claim still deals with the right prize.
        const auto& reward = DailyRewardData::Get().helpers.at(Track().currentDay);
        // A refused claim shows the garage message and leaves at once: no redraw, no reminder and
        // no popup.
        if (!ClaimDailyReward()) return core::ShowToast(core::RepetitiveText::GARAGE_SPOT);
        ShowTrack();
        if (!Track().IsFinished()) {
            core::Notifications().SendNotification(core::NotificationType::DailyReward,
                                                   core::NotificationManager::kDaySeconds);
        }
        // An ordinary prize leaves the top bar to the popup, which updates it on closing. A car
        // has no popup, so the bar is updated here.
        if (!reward.IsCar()) return DoubleWithAdPopup::Offer(reward.prize);
        core::ShowToast(core::RepetitiveText::DAILY_REWARD_CLAIMED_CAR);
        MainTopBar::Get().UpdateTobBar();
    }

    ui::ScrollView scrollRect;
    engine::Template holderTemplate;
    engine::Ref<core::BraskButton> claimButton;
    engine::Ref<core::Timer> comeBackTimer;
    engine::Object containerTimer;
    engine::Object finishedObj;
    std::vector<engine::Ref<DailyRewardHolder>> holders;

    SCENE_FIELDS(scrollRect, holderTemplate, claimButton, comeBackTimer, containerTimer,
                 finishedObj)
};

REGISTER_COMPONENT(DailyRewardHolder);
REGISTER_COMPONENT(DailyRewardScreen);

}  // namespace menu
