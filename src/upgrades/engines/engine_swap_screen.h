#pragma once

#include <vector>

#include "core/popups/base_brask_popup.h"
#include "core/widgets/holder_price.h"

namespace upgrades {

/// One of the car's engines. Only the fitted one can be sold, and never the stock engine.
class EngineSwapButton : public engine::Component {
public:
    void SetData(const ui::Sprite& engineSprite, std::string_view engineName, bool equipped,
                 int engineIndex);

private:
    void OnEnable() override;
    void OnInstallButtonClicked();
    void OnSellButtonClicked();
    void OnInfoButtonClicked();

    ui::Text engineNameText;
    ui::Image imageCategoryBig;
    ui::Image imageCategorySmall;
    engine::Ref<core::BraskButton> infoButton;
    engine::Ref<core::BraskButton> installButton;
    engine::Ref<core::BraskButton> sellButton;
    std::vector<engine::Object> status;  ///< For the fitted engine, and for the others.
    int index = 0;

    SCENE_FIELDS(engineNameText, imageCategoryBig, imageCategorySmall, infoButton, installButton,
                 sellButton, status)
};

/// Lists the engines that are prepared for the car.
class EngineSwapScreen : public core::ViewComponenet {
public:
    void Init() override { AssignButtons(); }
    void AssignButtons();

private:
    std::vector<engine::Ref<EngineSwapButton>> engineButtons;

    SCENE_FIELDS(engineButtons)
};

/// Sells the fitted swap engine and puts the stock engine back.
class SellEngineFromUpgrade : public core::BaseBraskPopup {
public:
    void SetData(float salePrice);

private:
    void OnActionButtonClicked() override;

    ui::Image engineImage;
    engine::Ref<core::HolderPrice> holderPrice;
    float price = 0;

    SCENE_FIELDS(engineImage, holderPrice)
};

}  // namespace upgrades
