#pragma once

#include <string>
#include <vector>

#include "core/cards/top_bar.h"
#include "engine/ui/animation.h"

namespace garage {
class RefillHolderTopBar;
}

namespace menu {

/// The top bar of the hub and of the owned-car scene. Its back button works through a stack, onto
/// which every screen that opens over a tab pushes the way to close it.
class MainTopBar : public core::TopBar {
public:
    NESTED_ENUM(SubViews, Middle, ScreenTitle);

    /// The bar of the present scene.
    static MainTopBar& Get();

    void Init() override;
    /// Shows the bar, with the logo in its corner.
    void SetData();

    /// Rewrites all but the balances, for the equipped car.
    void UpdateTobBar();
    void UpdatePerfectLaunchText();
    void UpdateParkingLotsText();
    void UpdateCarDamage(const std::string& carVin);
    /// Starts or stops the shaking of the parking and repair buttons.
    void CheckLeftTopButtons();

    garage::RefillHolderTopBar& RefillHolder() const;

    /// An empty title brings the car back.
    void ChangeMiddle(std::string_view title);
    void ChangeMiddle(SubViews subViews, std::string_view middle);

    /// The entry remembers the present title, so push first and set the new title afterwards.
    void AdBackButtonFunction(base::Callback<> function,
                              core::ViewNameType screenToShowOnBack = core::views::None);
    bool HasOpenScreens() const { return !backDatas.empty(); }
    void OnBackButtonClicked() override { OnBackButtonClickedHandler(); }
    void OnBackButtonClickedHandler();
    void DisableEnableBackButtonForWheelSpin(bool enable);
    /// The buttons for fuel, repairs, parking and the settings.
    void EnableShortcuts(bool enable);

    /// Switches the corner between back button and logo. `onBack` is only kept, never run.
    void ChangeTopLeftButtons(bool showBackButton, base::Callback<> onBack);
    void CheckLeftButtonsForExtraScreen();
    bool HaveBackAction() const { return static_cast<bool>(onBackButtonClicked); }
    void SetCacheButton() { cacheBackButton = onBackButtonClicked; }
    void SetOnBack() { onBackButtonClicked = cacheBackButton; }
    const base::Callback<>& GetCacheButton() const { return cacheBackButton; }

    void OnRefillButtonClicked();
    void OnParkingSpotsButtonClicked();
    void OnCarDamageButtonClicked();

private:
    struct BackData {
        std::string middle;
        base::Callback<> backFunction;
        core::ViewNameType screenToShowOnBack = core::views::None;
    };

    void OnBound() override;
    void OnEnable() override;
    void OnSettingsButtonClicked();
    /// Clears the way for one of the four shortcut panels; false if it is not to open.
    bool MakeRoomFor(core::ViewNameType panel, std::string_view title);
    void ShowCorner(bool backButtonShown);
    void CheckGarageShake();

    ui::Text garageSpotText;
    ui::Text perfectLaunchText;
    ui::Text textMiddle;
    ui::Text carDamageText;
    engine::Ref<garage::RefillHolderTopBar> refillHolder;
    engine::Ref<core::BraskButton> refillButton;
    engine::Ref<core::BraskButton> carDamageButton;
    engine::Ref<core::BraskButton> parkingLotsButton;
    engine::Ref<core::BraskButton> settingsButton;
    ui::Feedback garageSpotTextFeel;
    ui::Feedback perfectLauncTextFeel;
    ui::Feedback garageSpotTweener;
    ui::Feedback repairCarTweener;

    bool init = false;
    std::string middleTitle;
    base::Callback<> cacheBackButton;
    std::vector<BackData> backDatas;

    SCENE_FIELDS(garageSpotText, perfectLaunchText, textMiddle, carDamageText, refillHolder,
                 refillButton, carDamageButton, parkingLotsButton, settingsButton,
                 garageSpotTextFeel, perfectLauncTextFeel, garageSpotTweener, repairCarTweener)
};

}  // namespace menu
