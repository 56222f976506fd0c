/*
 * Sets up the shop's main category buttons and routes a press to the next screen. The button data
 * is built once, on the first Init, so a later change of engine has to be followed by
 * UpdateEngineButtonAfterInstallNewEngine. The pressed type is written to the shop before the
 * screen changes, because the next screen reads it there in its own Init.
 */
#include "upgrades/shop/select_upgrade_category.h"

#include "cars/model/owned/bought_car.h"
#include "core/popups/show_info.h"
#include "core/screens/ui_manager.h"
#include "upgrades/model/upgrade_sub_category.h"
#include "upgrades/model/views.h"
#include "upgrades/shop/select_upgrade_category_button.h"
#include "upgrades/shop/upgrade_manager.h"

namespace upgrades {

REGISTER_COMPONENT(SelectUpgradeCategory);

using cars::CarComponentType;

void SelectUpgradeCategory::OnEnable()
{
    infoButton->Listen(this, &SelectUpgradeCategory::OnInfoButtonClicked);
    hireMechanicButton->Listen(this, &SelectUpgradeCategory::OnHireMechanicButtonClicked);
    hireMechanicBigButton->Listen(this, &SelectUpgradeCategory::OnHireMechanicButtonClicked);
}

void SelectUpgradeCategory::Init()
{
    if (!std::exchange(isInit, true)) AsignButtons();
}

void SelectUpgradeCategory::AsignButtons()
{
    for (const auto& button : helpers)
        SetButtonData(*button, button->Type());
}

void SelectUpgradeCategory::UpdateEngineButtonAfterInstallNewEngine()
{
    // The type is given outright because SetData makes the button take the type of its display,
    // which need not be Engine any more.
    SetButtonData(*helpers.front(), CarComponentType::Engine);
}

void SelectUpgradeCategory::SetButtonData(SelectUpgradeCategoryButton& button,
                                          CarComponentType type)
{
    // The engine's button shows the type that matches the fitted engine, and that type is what a
    // press then reports.
    if (type == CarComponentType::Engine) {
        type = ShownEngineType(UpgradeManager::OwnedCar().GetEngine());
    }
    button.SetData(PartComponentData::Get().ComponentData(type), UpgradeMainButtonStatsType::Normal,
                   {this, &SelectUpgradeCategory::OnCategoryButtonClicked});
}

void SelectUpgradeCategory::OnCategoryButtonClicked(CarComponentType type)
{
    UpgradeManager& shop = Shop();
    if (type == CarComponentType::EngineSwap) {
        shop.ChangeScreen(upgrades::views::EngineSwapScreen);
    } else if (UpgradeSubCategory::Get().CheckIfTypeExist(type)) {
        // This field leads to a list of groups, selectSubCategory straight to the parts; the two
        // screens each read their own.
        shop.selectedCategory = type;
        shop.ChangeScreen(upgrades::views::Select_Upgrade_Sub_Category);
    } else {
        shop.selectSubCategory = type;
        shop.ChangeScreen(upgrades::views::Parts_Screen);
    }
}

void SelectUpgradeCategory::OnHireMechanicButtonClicked()
{
    core::Views().Show(upgrades::views::HireMechanicScreen);
}

void SelectUpgradeCategory::OnInfoButtonClicked()
{
    core::ShowInfo(
        "  Do you need help in upgrading your car?\n"
        "  You've come to the right place, hire a mechanic and let him upgrade your car! "
        "The fee if 5% of each order.");
}

}  // namespace upgrades
