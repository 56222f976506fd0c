#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/model/view_names.h"
#include "engine/ui/text.h"

namespace core {
class BraskButton;
class LoadingInterface;
class RightBarMultiplayer;
class RightTobBar;
}  // namespace core

namespace online {
class BraskChatView;
}

namespace menu {

class BadgeDailyRewards;
class BadgeQuest;
class MapCameraController;

/// The animation with which the hub's tabs come and go.
inline constexpr std::string_view ANIMATION_CATEGORY_BUTTON_PRESS = "Scale";
inline constexpr std::string_view ANIMATION_SCALE = "SimpleSlow";

/// Runs the hub: what the player sees on arrival, the ring of five tabs and the career map.
class MainManager : public core::AbstractSingleton<MainManager> {
public:
    static constexpr int kOnlineTab = 0;
    static constexpr int kRaceTab = 1;
    static constexpr int kHomeTab = 2;
    static constexpr int kStoreTab = 4;
    /// The tabs from left to right.
    static const std::array<core::ViewNameType, 5> mainScreenTypes;

    /// Show or hide a tab together with the bottom bar, around a screen that takes its place.
    static void ShowTab(core::ViewNameType tab);
    static void HideTab(core::ViewNameType tab);
    /// Brings a tab back once the screen that stood in its place has gone.
    void HideRaceScreenWithDealy(core::ViewNameType viewName);

    /// True while a tab other than the store is on show with nothing opened over it. It follows
    /// from the bars, so no screen has to switch it.
    bool CanSwipe() const;

    bool NeedToClaimDailyReward() const { return needToClaimDailyReward; }
    void SetNeedToClaimDailyReward(bool need);
    bool NeetToClaimJobs() const { return needToCalimJobs; }
    void SetNeetToClaimJobs(bool need);
    void ShowDailyReward();
    void CheckVip();

    /// Opens the choice between the device's save and the cloud copy, once the player is in no
    /// online room and has nothing at stake: the copy would replace the balance that paid it.
    void OfferSaveChoice();

    void EnterMap();
    void OnMapTeamClick(int team);
    /// Opens the story chapter that is due, if there is one.
    void CheckCareerDialog();

    engine::Ref<core::LoadingInterface> loadingInterface;
    engine::Ref<core::RightTobBar> questRightBar;
    engine::Ref<core::RightTobBar> socialRightBar;
    engine::Ref<core::RightBarMultiplayer> partyRightBar;
    /// The private chat that a player's card opens.
    engine::Ref<online::BraskChatView> privateChatView;
    /// Its heading, which names the other racer.
    ui::Text privateChatTitle;
    int currentMainScreen = kHomeTab;
    /// Shows again the screen that opened the map.
    base::Callback<> OnBackFromMap;

private:
    void OnStart() override;
    void CheckLuckyWheelFreeTeamTickets();
    void HandleEnterMain();
    void OpenFirstScreen();
    void ReturnToCareer();
    void ShowPromotionalScreens();
    void CheckDailyReward();
    bool PushIf(bool due, core::ViewNameType popup);
    void HandlerForceView();

    engine::Routine PutSaveChoice();

    void ShowMap();
    void LeaveMap();
    void BackFromCareerScreen();
    void OnMapBackButtonClicked();

    engine::Ref<BadgeDailyRewards> dailyRewardsBadge;
    engine::Ref<BadgeQuest> badgeQuest;
    engine::Object map;
    engine::Ref<core::BraskButton> buttonBackMap;
    engine::Ref<MapCameraController> cameraController;

    bool needToCalimJobs = false;
    bool needToClaimDailyReward = false;
    engine::RoutineHandle hideMapRoutine;
    engine::RoutineHandle saveChoiceRoutine;
    std::vector<core::ViewNameType> forceView;  ///< The popups that are due; only the last shows.

    SCENE_FIELDS(loadingInterface, dailyRewardsBadge, badgeQuest, map, buttonBackMap,
                 cameraController, questRightBar, socialRightBar, partyRightBar, privateChatView,
                 privateChatTitle)
};

/// The controller of the hub; throws in any other scene.
inline MainManager& Hub()
{
    return MainManager::Required();
}

}  // namespace menu
