#pragma once

#include "cars/model/types/car_component_type.h"
#include "core/popups/base_brask_popup.h"
#include "core/widgets/holder_price.h"

namespace upgrades {

/// Fits a stored engine to the equipped car for an engine ticket.
class InstallEngineSwapPopup : public core::BaseBraskPopup {
public:
    void SetData(cars::CarComponentType engineCode);

private:
    void OnActionButtonClicked() override;
    /// Tells the player when there is none.
    static bool CheckIfHaveTickets();

    ui::Image engineImage;
    ui::Text ticketsText;
    cars::CarComponentType type{};

    SCENE_FIELDS(engineImage, ticketsText)
};

/// Sells a stored engine.
class SellEnginePopup : public core::BaseBraskPopup {
public:
    void SetData(float price, const ui::Sprite& engineSprite, cars::CarComponentType engineCode);

private:
    void OnActionButtonClicked() override;

    ui::Image engineImage;
    engine::Ref<core::HolderPrice> holderPrice;
    cars::CarComponentType type{};

    SCENE_FIELDS(engineImage, holderPrice)
};

}  // namespace upgrades
