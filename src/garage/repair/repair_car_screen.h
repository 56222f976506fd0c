#pragma once

#include <string>
#include <vector>

#include "cars/model/types/car_component_type.h"
#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace garage {

/// The condition of one component, and the three ways to restore it.
class RepairCarHolder : public engine::Component {
public:
    void SetData(std::string vin);

private:
    void OnEnable() override;
    void RepairCarButtonClicked();
    void OnRepairWithTicketsButtonClicked();
    void OnRepairWithAdButtonClicked();
    void CompleteWatchAd();
    void SuccesRepair();

    ui::Text currentDamageText;
    ui::Text priceText;
    ui::Text percentageText;
    ui::Image sliderImage;
    engine::Ref<core::BraskButton> repairButton;
    engine::Ref<core::BraskButton> repairWithticketsButton;
    engine::Ref<core::BraskButton> repairWithAdButton;
    cars::CarComponentType damageType{};
    int price = 0;  ///< Zeda Rezaz.
    std::string carVIN;

    SCENE_FIELDS(currentDamageText, priceText, percentageText, sliderImage, repairButton,
                 repairWithticketsButton, repairWithAdButton, damageType)
};

/// Repairs the engine, gearbox and tyres of one car.
class RepairCarScreen : public core::ViewComponenet {
public:
    /// Shows the screen for that car.
    void SetData(std::string vin);
    /// Refreshes every row.
    void SetButtons();

private:
    std::vector<engine::Ref<RepairCarHolder>> holders;
    ui::Text ticketsText;
    std::string carVIN;

    SCENE_FIELDS(holders, ticketsText)
};

}  // namespace garage
