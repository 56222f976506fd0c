#pragma once

#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace menu {

/// The race tab: the way into the career and the single-player modes.
class MainRaceScreen : public core::ViewComponenet {
public:
    void Init() override;
    /// Opens a mode's view in place of the tab. An empty title leaves the car in the top bar.
    void ChangeScreen(core::ViewNameType viewToShow, std::string_view title);

private:
    void OnEnable() override;
    void ChangeScreenBackHelper();
    void OnChampionsButtonClicked();
    void OnDailyBattleButtonClicked();
    void OnDailyBattleClickedHelper();
    void OnSpecialEventsButtonClicked();
    void OnSpecialEventClickHelper();

    ui::Text careerPercentageText;
    ui::Image careerBar;
    engine::Ref<core::BraskButton> careerButton;
    engine::Ref<core::BraskButton> quickRaceButton;
    engine::Ref<core::BraskButton> ladderRaceButton;
    engine::Ref<core::BraskButton> raceSeriesButton;
    engine::Ref<core::BraskButton> championsButton;
    engine::Ref<core::BraskButton> dailyBattleButton;
    engine::Ref<core::BraskButton> specialEventsButton;
    core::ViewNameType viewToHide = core::views::None;

    SCENE_FIELDS(careerPercentageText, careerBar, careerButton, quickRaceButton, ladderRaceButton,
                 raceSeriesButton, championsButton, dailyBattleButton, specialEventsButton)
};

}  // namespace menu
