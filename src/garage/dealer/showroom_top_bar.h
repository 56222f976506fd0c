#pragma once

#include <string>
#include <string_view>

#include "core/cards/top_bar.h"
#include "engine/ui/animation.h"

namespace garage {

/// The dealer's top bar: a title or the card of the car on show, the garage's spots, and the way
/// back through the dealer's screens to the hub.
class ShowroomTopBar : public core::TopBar {
public:
    /// Throws in a scene other than the dealer's.
    static ShowroomTopBar& Find();

    using TopBar::Show;
    void Show() override;

    /// Shows the car card when `action` is set, and the title when it is not.
    void ShowHideContainerMiddle(bool action, std::string_view textTitle);
    void UpdateParkingLotsText();
    void UpdatePerfectLaunchText();

    void OnParkingSpotsButtonClicked();
    void OnBackButtonClicked() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    ui::Text textTitleObj;
    ui::Text perfectLaunchText;
    ui::Text garageSpotText;
    engine::Ref<core::BraskButton> parkingLotsButton;
    ui::Feedback garageSpotTextFeel;
    ui::Feedback perfectLaunchTextFeel;

    // What the middle showed before the parking screen opened.
    bool isCarInfoHolderVisible = false;
    std::string titleBeforeParking;

    SCENE_FIELDS(textTitleObj, perfectLaunchText, garageSpotText, parkingLotsButton,
                 garageSpotTextFeel, perfectLaunchTextFeel)
};

}  // namespace garage
