/*
 * Lists the engines of the owned car and lets the player fit, sell or inspect one. AssignButtons
 * gives each button an index into the car's engines, and the button's clicks act through that
 * index. Installing and selling both end in InstallAndShow, which has the shop fit the engine and
 * then redraws the list and the category button. The list must be redrawn whenever the engines
 * change, or the indices no longer match.
 */
#include "upgrades/engines/engine_swap_screen.h"

#include "cars/model/definition/engine_swap.h"
#include "cars/model/owned/bought_car.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "upgrades/engines/info_engine_popup.h"
#include "upgrades/model/part_component_data.h"
#include "upgrades/model/views.h"
#include "upgrades/shop/select_upgrade_category.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(EngineSwapButton);
REGISTER_COMPONENT(EngineSwapScreen);
REGISTER_COMPONENT(SellEngineFromUpgrade);

namespace {

using core::Views;

// The stock engine sits first in the car's engines; the sell button, the "Stock" label and the
// return after a sale rely on that.
constexpr int kStockEngine = 0;

void InstallAndShow(int index)
{
    // The shop fits the engine first, since both views below are updated to show the result.
    Shop().InstallNewEngine(index);
    Views().GetView<EngineSwapScreen>(upgrades::views::EngineSwapScreen)->AssignButtons();
    Views()
        .GetView<SelectUpgradeCategory>(upgrades::views::Select_Upgrade_Category)
        ->UpdateEngineButtonAfterInstallNewEngine();
}

}  // namespace

void EngineSwapButton::OnEnable()
{
    installButton->Listen(this, &EngineSwapButton::OnInstallButtonClicked);
    sellButton->Listen(this, &EngineSwapButton::OnSellButtonClicked);
    infoButton->Listen(this, &EngineSwapButton::OnInfoButtonClicked);
}

void EngineSwapButton::SetData(const ui::Sprite& engineSprite, std::string_view engineName,
                               bool equipped, int engineIndex)
{
    index = engineIndex;
    imageCategoryBig.SetSprite(engineSprite);
    imageCategorySmall.SetSprite(engineSprite);
    engineNameText.SetText(engineName);
    status.at(0).SetActive(equipped);
    status.at(1).SetActive(!equipped);
    // A car keeps its stock engine, so index 0 offers no sale even while fitted.
    sellButton->Self().SetActive(equipped && index != kStockEngine);
    // Brings back a button that AssignButtons hid when the car had fewer engines.
    Self().SetActive(true);
}

void EngineSwapButton::OnInstallButtonClicked()
{
    InstallAndShow(index);
}

void EngineSwapButton::OnSellButtonClicked()
{
    // Half the value, with any fraction dropped: 4501 gives 2250.
    const int price = Shop().EngineSwap()->value / 2;
    Views()
        .GetView<SellEngineFromUpgrade>(upgrades::views::SellEngineFromUpgradePopup)
        ->SetData(static_cast<float>(price));
}

void EngineSwapButton::OnInfoButtonClicked()
{
    Views()
        .GetView<InfoEnginePopup>(upgrades::views::EngineInfoPopup)
        ->SetData(UpgradeManager::OwnedCar().engines.at(index));
}

void EngineSwapScreen::AssignButtons()
{
    const cars::BoughtCar& car = UpgradeManager::OwnedCar();
    for (int index = 0; index < std::ssize(engineButtons); ++index) {
        // Buttons beyond the car's engines are hidden. With four buttons and two engines, indices
        // 2 and 3 disappear.
        if (index >= std::ssize(car.engines)) {
            engineButtons[index]->Self().SetActive(false);
            continue;
        }
        const cars::CarComponentType code = ShownEngineType(car.engines[index]);
        engineButtons[index]->SetData(PartComponentData::Get().GetSprite(code),
                                      index == kStockEngine ? "Stock" : base::EnumName(code),
                                      index == car.equippedEngine, index);
    }
}

void SellEngineFromUpgrade::SetData(float salePrice)
{
    // Kept so that the sale pays exactly the price shown.
    price = salePrice;
    holderPrice->SetData(true, price);
    engineImage.SetSprite(
        PartComponentData::Get().GetSprite(UpgradeManager::OwnedCar().GetEngineName()));
    Show();
}

void SellEngineFromUpgrade::OnActionButtonClicked()
{
    // A reference to the player's balance, so the count has to start before the addition: with
    // 1000 coins and a price of 2250 it runs from 1000 to 3250. After the addition it would start
    // too high.
    float& balance = core::Player().CoinsAmonut();
    UpgradeManager::Topbar().CoinsCounting().StartCount(balance, balance + price);
    balance += price;

    // The money and the engine go into the save together.
    cars::BoughtCar& car = UpgradeManager::OwnedCar();
    car.RemoveEngine();
    // The removed engine was the fitted one, so the index must move to an engine that still exists
    // before the car is saved.
    car.equippedEngine = kStockEngine;
    core::Player().Save({"Cars", "Profile"});
    // Comes after the removal, because the redrawn buttons are built from the car's remaining
    // engines.
    InstallAndShow(kStockEngine);
    Hide();
}

}  // namespace upgrades
