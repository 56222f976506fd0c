#pragma once

#include <array>

#include "core/screens/view_componenet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "race/model/race_rewards.h"

namespace core {
class BraskButton;
class ButtonSelectRaceProperties;
class CarInfoHolder;
}  // namespace core

namespace race {

class HolderReward;
class HolderShiftInfo;

/// The result of a race: a page of figures, then a page of rewards. Opening it is what pays; its
/// buttons only turn the page, offer an ad and leave.
class FinishRaceScreen : public core::ViewComponenet {
public:
    /// Its parts, which are views of the race's category.
    NESTED_ENUM(SubViews, BackgroundCar, Player, Opponent, DifferenceTime, OpponentFinishTime,
                TopWin, TopLose, Stats, Next, Holder, StatsAndShiftaInfo, ShiftInfo, Reward,
                RewardDoubleButton, RewardTotal, RewardAds, RewardClaimButton);

    /// Opens the screen. Any call after the first does nothing.
    void SetData(bool won);
    void Init() override;

    /// For when both racers have finished.
    void CalculateTimeDifference();

private:
    void OnEnable() override;

    void LeaveTutorialRace();
    bool ShowDoubleRewardButton() const;
    static bool ShowDoubleRewardCareer();
    void AsignStats() const;
    /// Returns the number of perfect rows.
    int AsignShiftTable() const;
    void AsignRewards(int perfectShift);
    void AsignAdsMultiplicatorReward();
    void AsignOpponetCarInfo();
    void CheckIfCalculatedTimes();
    void OnInfoButtonClicked(int index);
    void ShowShiftRows() const;

    void OnNextButtonClicked();
    void OnDoubleCoinsButtonClicked();
    void CompleteWatchAd();
    void OnClaimButtonClicked();
    void CompleteInterstitial(bool reset);

    engine::Object fadeImage;
    ui::Text adsMultiplicatorText;
    ui::Text holderAdsMultipliactorText;
    ui::Text claimButtonText;
    ui::Text playerFinishTimeText;
    ui::Text opponentFinishTimeText;
    ui::Text differenceTimeText;
    std::array<engine::Ref<core::CarInfoHolder>, 2> carInfoHolders;  ///< The player's first.
    engine::Object containerInfoSelected;                            ///< Slides under the tabs.
    engine::Ref<core::BraskButton> claimButton;
    engine::Ref<core::BraskButton> nextButton;
    engine::Ref<core::BraskButton> doubleCoinsButton;
    engine::Ref<HolderReward> adsReward;
    std::array<ui::Text, 7> statsText;
    std::array<engine::Ref<core::ButtonSelectRaceProperties>, 2> infoButtons;
    std::vector<engine::Ref<HolderShiftInfo>> holderShiftInfos;
    std::array<engine::Ref<HolderReward>, std::tuple_size_v<RewardRows>>
        holderRewards;                 ///< By RaceRewardsType.
    std::vector<ui::View> statsViews;  ///< Fade in one after another on the shifts tab.
    float speedSelected = 0.25f;       ///< How long the tab marker slides (s).

    bool opened = false;
    bool win = false;
    bool showDoubleReward = false;  ///< The ad is on offer and has not paid yet.
    bool leaving = false;
    float adMultiplicator = 1;
    Reward total;
    int cacheSelectedInfo = -1;

    SCENE_FIELDS(fadeImage, adsMultiplicatorText, holderAdsMultipliactorText, claimButtonText,
                 playerFinishTimeText, opponentFinishTimeText, differenceTimeText, carInfoHolders,
                 containerInfoSelected, claimButton, nextButton, doubleCoinsButton, adsReward,
                 statsText, infoButtons, holderShiftInfos, holderRewards, statsViews)
};

}  // namespace race
