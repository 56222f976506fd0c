#pragma once

#include "cars/model/types/car_component_type.h"
#include "core/buttons/buy_buttons.h"
#include "core/screens/view_componenet.h"

namespace upgrades {

/// Asks whether to order a system for Duzir Eridi, or whether to equip one in place of another.
class ComponentQuestion : public core::ViewComponenet {
public:
    using OnEquip = base::Callback<cars::CarComponentType>;

protected:
    /// These two fill the screen and leave only the button that answers; neither shows it.
    void AskToOrder(cars::CarComponentType system, int minutes, float price);
    void AskToEquip(cars::CarComponentType system, std::string_view newComponentName,
                    std::string_view currentComponentName, OnEquip beforeEquip);

private:
    void OnEnable() override;
    void DisplayQuestionText();
    void OnBuyButtonClicked();
    void OnEquipButtonClicked();

    ui::Text questionText;
    engine::Ref<core::BraskButton> closeButton;
    engine::Ref<core::BraskButton> equipButton;
    engine::Ref<core::BuyButton> buyButton;
    int timeToWait = 0;  ///< Minutes.
    cars::CarComponentType type{};
    OnEquip onEquip;

    SCENE_FIELDS(questionText, closeButton, equipButton, buyButton)
};

/// Asks either question beside the system's picture.
class ComponentScreen : public ComponentQuestion {
public:
    /// The caller shows the screen.
    void SetData(cars::CarComponentType system, const ui::Sprite& componentSprite, int minutes,
                 float price);
    void SetData(cars::CarComponentType newComponent, const ui::Sprite& componentSprite,
                 std::string_view newComponentName, std::string_view currentComponentName,
                 OnEquip beforeEquip);

private:
    ui::Image componentImage;
    engine::Object noteTextObj;

    SCENE_FIELDS(componentImage, noteTextObj)
};

/// Confirms an order, without a picture.
class OrderComponentScreen : public ComponentQuestion {
public:
    /// The caller shows the screen.
    void SetData(cars::CarComponentType system, int minutes, float price)
    {
        AskToOrder(system, minutes, price);
    }
};

/// Confirms a change of system, without a picture.
class EquipComponentScreen : public ComponentQuestion {
public:
    void SetData(cars::CarComponentType newComponent, std::string_view newComponentName,
                 std::string_view currentComponentName, OnEquip beforeEquip);
};

}  // namespace upgrades
