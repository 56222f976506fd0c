/*
 * Fills a bar with the time played and hands out the prizes whose thresholds have been reached.
 * Progress is kept in the player's playTime, where lastClaimed is the index of the last prize
 * taken; OnUpdate keeps the clock, the bar and the collect button current. One press collects
 * every prize that is due, and a single ordinary prize is also offered for doubling.
 */
#include "cars/model/values/value_format.h"
#include "core/player/player_manager.h"
#include "engine/time/tween.h"
#include "engine/ui/value_controls.h"
#include "menu/rewards/doubling_popups.h"
#include "menu/rewards/prize_view.h"

namespace menu {

namespace {

constexpr float kFillSeconds = 0.25f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kDelayDoublePopupSeconds = 0.5f;

}  // namespace

/// One prize on the bar of time played. Its layout says what it is.
class GameTimeReward : public engine::Component {
public:
    // Both the picture and the payment use this prize, so what is shown is what is paid.
    Prize GetPrize() const { return {dropPrize, amount}; }

    void SetData(bool claimed)
    {
        prizeView->SetData(GetPrize());
        amountText.SetColor(claimed ? base::kBlack : base::kWhite);
        for (const ui::Image& image : changeColorImages)
            image.SetFill(claimed ? 1 : 0);
    }

    void Claim()
    {
        amountText.SetColor(base::kBlack);
        // The images fill one after the other: the first starts at 0 s, the second at 0.25 s, and
        // both are full after 0.5 s. SetData sets the same final look without motion.
        for (float delay = 0; const ui::Image& image : changeColorImages) {
            engine::Tween::To(image, "fill", 1.0f, kFillSeconds).SetDelay(delay);
            delay += kFillSeconds;
        }
    }

private:
    engine::Ref<PrizeView> prizeView;
    ui::Text amountText;
    int amount = 0;
    DailyRewardPrizeType dropPrize{};
    std::array<ui::Image, 2> changeColorImages;

    SCENE_FIELDS(prizeView, amountText, amount, dropPrize, changeColorImages)
};

/// Four prizes for time spent in this run of the game.
class GameTimeRewardScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        for (int i = 0; i < std::ssize(rewards); ++i) {
            // With lastClaimed at 1, prizes 0 and 1 show as claimed and prize 2 is the next to
            // collect.
            rewards[i]->SetData(i <= core::Player().playTime.lastClaimed);
        }
        // The bar starts empty and runs up to the time played within half a second. At 100 seconds
        // played and a sweep of 0.5, the slider stands at 50.
        sweep = 0;
        engine::Tween::Run(kSweepSeconds, {this, [this](float share) { sweep = share; }});
        OnUpdate();
    }

private:
    void OnEnable() override
    {
        collectButton->Listen(this, &GameTimeRewardScreen::OnCollectButtonClicked);
    }

    void OnUpdate() override
    {
        const double played = engine::time::RealNow();
        timerText.SetText(cars::ValueFormat::ValueInTimerFormat(played));
        timeSlider.SetValue(static_cast<float>(played) * sweep);
        collectButton->MakeInteractable(core::Player().playTime.HasUncollected(played));
    }

    void OnCollectButtonClicked()
    {
        std::vector<Prize> rewardList;
        // A reference, so the increment in the loop is seen by the next HasUncollected call; that
        // is what brings the loop to its end.
        int& lastClaimed = core::Player().playTime.lastClaimed;
        while (core::Player().playTime.HasUncollected(engine::time::RealNow())) {
            GameTimeReward& reward = *rewards.at(++lastClaimed);
            reward.Claim();
            rewardList.push_back(reward.GetPrize());
        }
        // Just a lone prize that is not Rare is paid silently and followed by the popup. Several
        // prizes, or a Rare one, go straight to the top bar.
        if (rewardList.size() == 1 && rewardList[0].type != DailyRewardPrizeType::Rare) {
            PayAndOfferDouble(rewardList[0]);
        } else {
            std::ranges::for_each(rewardList, PayBeforeTopBar);
        }
        core::Player().Save({"Profile"});
    }

    void PayAndOfferDouble(const Prize& prize)
    {
        // Paid at once, before the caller saves; just the popup waits, until the half second of
        // filling is over.
        prize.AddTo(core::Player().GetProfile());
        // Outlasts the screen, for it is the popup that brings the top bar up to date.
        engine::StartRoutine(this, engine::CallAfter(kDelayDoublePopupSeconds,
                                                     [prize] { DoubleWithAdPopup::Offer(prize); }));
    }

    ui::Text timerText;
    ui::Slider timeSlider;
    engine::Ref<core::BraskButton> collectButton;
    std::vector<engine::Ref<GameTimeReward>> rewards;  ///< In the order of the thresholds.
    float sweep = 0;  ///< How far the bar has run up to the time played, 0 to 1.

    SCENE_FIELDS(timerText, timeSlider, collectButton, rewards)
};

REGISTER_COMPONENT(GameTimeReward);
REGISTER_COMPONENT(GameTimeRewardScreen);

}  // namespace menu
