/*
 * Runs the questions for ordering a system and for swapping the equipped one. Each screen's
 * SetData fills the shared ComponentQuestion through AskToOrder or AskToEquip, which remember the
 * system and show the one button that answers. That button's handler then acts on the remembered
 * system and saves the player once the change has gone through.
 */
#include "upgrades/orders/component_screens.h"

#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "core/model/currency.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "upgrades/model/orders.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(ComponentQuestion);
REGISTER_COMPONENT(ComponentScreen);
REGISTER_COMPONENT(OrderComponentScreen);
REGISTER_COMPONENT(EquipComponentScreen);

using cars::CarComponentType;

void ComponentQuestion::OnEnable()
{
    closeButton->Listen(this, &ComponentQuestion::OnBackButtonClicked);
    equipButton->Listen(this, &ComponentQuestion::OnEquipButtonClicked);
    buyButton->Listen(this, &ComponentQuestion::OnBuyButtonClicked);
}

void ComponentQuestion::AskToOrder(CarComponentType system, int minutes, float price)
{
    type = system;
    timeToWait = minutes;
    // Reads type and timeToWait, so both must be set before it.
    DisplayQuestionText();
    buyButton->SetData(core::BuyType::Brask_Coins, price);
    // Both buttons are set for each question, because the same view may have asked the other one
    // before.
    buyButton->Self().SetActive(true);
    equipButton->Self().SetActive(false);
}

void ComponentQuestion::DisplayQuestionText()
{
    // 135 minutes read as 2h : 15m.
    questionText.SetText(fmt::format("Do you want to order {}? Delivery will take time: {}h : {}m",
                                     type, timeToWait / 60, timeToWait % 60));
}

void ComponentQuestion::AskToEquip(CarComponentType system, std::string_view newComponentName,
                                   std::string_view currentComponentName, OnEquip beforeEquip)
{
    type = system;
    onEquip = std::move(beforeEquip);
    questionText.SetText(fmt::format("You have equipped {}, do yu want to equip {}",
                                     currentComponentName, newComponentName));
    buyButton->Self().SetActive(false);
    equipButton->Self().SetActive(true);
}

void ComponentQuestion::OnBuyButtonClicked()
{
    const auto [buyType, price] = buyButton->GetBuyData();
    // Too small a balance leaves the question open, as the return comes before Hide.
    if (!cars::Check::CheckCurrency(buyType, price)) {
        return core::ShowToast(core::InGameNotificationType::Not_Enoguh_Brask_Coins);
    }
    Hide();
    // Ordering comes before paying, so an order that PlaceOrder turns down costs nothing.
    if (!PlaceOrder(UpgradeManager::OwnedCar(), type, static_cast<float>(timeToWait))) return;
    UpgradeManager::Topbar().Pay(false, price);
    core::Player().Save({"Profile", "Cars"});
}

void ComponentQuestion::OnEquipButtonClicked()
{
    // The caller's step runs before EquipSystem is asked to change the car, and also when that
    // call then returns false.
    onEquip(type);
    // On false the top bar and the save are skipped, but the question still closes.
    if (EquipSystem(UpgradeManager::OwnedCar(), type)) {
        UpgradeManager::Topbar().UpdatePowerPerTone();
        core::Player().Save({"Cars"});
    }
    Hide();
}

void ComponentScreen::SetData(CarComponentType system, const ui::Sprite& componentSprite,
                              int minutes, float price)
{
    AskToOrder(system, minutes, price);
    componentImage.SetSprite(componentSprite);
    noteTextObj.SetActive(true);
}

void ComponentScreen::SetData(CarComponentType newComponent, const ui::Sprite& componentSprite,
                              std::string_view newComponentName,
                              std::string_view currentComponentName, OnEquip beforeEquip)
{
    AskToEquip(newComponent, newComponentName, currentComponentName, std::move(beforeEquip));
    componentImage.SetSprite(componentSprite);
    // The note goes with orders; it is hidden here in case this screen last asked about one.
    noteTextObj.SetActive(false);
    Show();
}

void EquipComponentScreen::SetData(CarComponentType newComponent, std::string_view newComponentName,
                                   std::string_view currentComponentName, OnEquip beforeEquip)
{
    AskToEquip(newComponent, newComponentName, currentComponentName, std::move(beforeEquip));
    Show();
}

}  // namespace upgrades
