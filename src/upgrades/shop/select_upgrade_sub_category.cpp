/*
 * Lists the groups of the selected category and steers a system through its order: place it, wait,
 * take delivery, install. The state of a shown button is worked out from the car, both when the
 * screen opens and when the game resumes, and a press then acts on the state the button holds.
 * Init expects the shop's selectedCategory to be set first.
 */
#include "upgrades/shop/select_upgrade_sub_category.h"

#include <algorithm>

#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "menu/model/views.h"
#include "upgrades/model/views.h"
#include "upgrades/orders/order_part_popup.h"
#include "upgrades/orders/upgrade_courier_screen.h"
#include "upgrades/shop/select_upgrade_category_button.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(SelectUpgradeSubCategory);

using cars::CarComponentType;
using State = UpgradeMainButtonStatsType;

SelectUpgradeSubCategory& SelectUpgradeSubCategory::Find()
{
    return *core::Views().GetView<SelectUpgradeSubCategory>(
        upgrades::views::Select_Upgrade_Sub_Category);
}

void SelectUpgradeSubCategory::Init()
{
    if (core::Player().CanShowCourierPopup()) {
        core::Views().Show(menu::views::CourierPromotionalPopup);
        core::Player().showCourierPopup = true;
    }
    titleText.SetText(PartComponentData::Get().GetTitle(Shop().selectedCategory));
    CheckOrderComponentsHelper();
}

void SelectUpgradeSubCategory::OnApplicationPause(bool paused)
{
    if (!paused) CheckOrderComponentsHelper();
}

void SelectUpgradeSubCategory::CheckOrderComponentsHelper()
{
    for (const auto& button : helpers)
        CheckComponent(*button);
}

void SelectUpgradeSubCategory::CheckComponent(SelectUpgradeCategoryButton& button)
{
    const CarComponentType type = button.Type();
    const cars::BoughtCar& car = UpgradeManager::OwnedCar();
    const bool listed = std::ranges::count(Shop().GetSelectedCategory(), type) > 0;
    button.Self().SetActive(listed && IsOnOffer(car, type));
    // A hidden button keeps its old type and state, which is why FindButton also asks for an
    // active one.
    if (!button.Self().ActiveSelf()) return;

    button.SetData(PartComponentData::Get().ComponentData(type), StateOf(car, type),
                   {this, &SelectUpgradeSubCategory::OnCategoryButtonClicked});
    // SetData has to come first, since it sets the state read here; it passes no time left, so
    // CheckOrderComponent supplies it.
    if (button.StatsType() == State::Order) CheckOrderComponent(button);
}

void SelectUpgradeSubCategory::CheckOrderComponent(SelectUpgradeCategoryButton& button)
{
    const double remaining = MinutesToDelivery(UpgradeManager::OwnedCar(), button.Type());
    // With 12.5 minutes left the countdown starts from there; at 0 or less the delivery is taken
    // at once, as for an order that fell due while the game was away.
    remaining > 0 ? button.UpdateStats(State::Order, remaining) : button.FinishOrderTimer();
}

SelectUpgradeCategoryButton* SelectUpgradeSubCategory::FindButton(CarComponentType type) const
{
    const auto found = std::ranges::find_if(helpers, [type](const auto& button) {
        return button->Type() == type && button->Self().ActiveSelf();
    });
    return found == helpers.end() ? nullptr : found->Get();
}

void SelectUpgradeSubCategory::OnCategoryButtonClicked(CarComponentType type)
{
    const SelectUpgradeCategoryButton* button = FindButton(type);
    if (!button) return;
    switch (button->StatsType()) {
        case State::Order:
            return UpgradeCourierScreen::Find().SetData(true, type);
        case State::PlaceOrder:
            return OfferOrder(type);
        default:
            return CategoryButtonClickedHelper(type, button->StatsType());
    }
}

void SelectUpgradeSubCategory::OfferOrder(CarComponentType type)
{
    OrderPartPopup::Find().SetData(type, PartComponentData::Get().GetTitle(type),
                                   {this, &SelectUpgradeSubCategory::CompletePlaceOrder});
}

void SelectUpgradeSubCategory::CompletePlaceOrder(CarComponentType type, float orderTime)
{
    // The order time is in minutes, as UpdateStats takes it. The lookup gives null if the button
    // is no longer shown, and then there is no countdown to start.
    if (auto* button = FindButton(type)) button->UpdateStats(State::Order, orderTime);
}

void SelectUpgradeSubCategory::CategoryButtonClickedHelper(CarComponentType type, State state)
{
    // EquipSystem runs only in the Install state. If it returns false nothing is saved, yet the
    // parts screen opens all the same.
    if (state == State::Install && EquipSystem(UpgradeManager::OwnedCar(), type)) {
        UpgradeManager::Topbar().UpdatePowerPerTone();
        core::Player().Save({"Cars"});
    }
    // PartsScreen reads this in its Init, so it is set before the screen changes.
    Shop().selectSubCategory = type;
    Shop().ChangeScreen(upgrades::views::Parts_Screen);
}

}  // namespace upgrades
