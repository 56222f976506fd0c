/*
 * Shows one category or group through a set of views, one per state, of which one is visible at a
 * time. SetData stores the display and the click action, then UpdateStats picks the view. In the
 * Order state that view runs a countdown whose end calls FinishOrderTimer.
 */
#include "upgrades/shop/select_upgrade_category_button.h"

#include "core/player/player_manager.h"
#include "core/popups/show_info.h"
#include "upgrades/orders/upgrade_courier_screen.h"
#include "upgrades/shop/upgrade_main_button_stats.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(SelectUpgradeCategoryButton);

void SelectUpgradeCategoryButton::OnEnable()
{
    pressButton->Listen(this, &SelectUpgradeCategoryButton::OnPressButtonClicked);
    infoButton->Listen(this, &SelectUpgradeCategoryButton::OnInfoButtonClicked);
    skipTimeButton->Listen(this, &SelectUpgradeCategoryButton::OnSkipTimeButtonClicked);
}

void SelectUpgradeCategoryButton::SetData(ComponentDisplay display,
                                          UpgradeMainButtonStatsType state,
                                          base::Callback<cars::CarComponentType> onClickAction)
{
    data = std::move(display);
    onClick = std::move(onClickAction);
    // From here on Type() and the press report the display's type, which may differ from the one
    // set in the layout.
    type = data.type;
    imageCategoryBig.SetSprite(data.sprite);
    imageCategorySmall.SetSprite(data.sprite);
    // No time is known here, so an Order button needs a further UpdateStats with the minutes left.
    UpdateStats(state, 0);
}

void SelectUpgradeCategoryButton::UpdateStats(UpgradeMainButtonStatsType state, double time)
{
    statsType = state;
    for (const auto& view : buttonStats)
        view->Self().SetActive(false);

    UpgradeMainButtonStats& view = *buttonStats.at(base::Index(state));
    if (state != UpgradeMainButtonStatsType::Order) return view.AsignAndShow(data.title);
    view.AsignAndShowWithOrder(data.title, time,
                               {this, &SelectUpgradeCategoryButton::FinishOrderTimer});
}

void SelectUpgradeCategoryButton::FinishOrderTimer()
{
    cars::BoughtCar& car = UpgradeManager::OwnedCar();
    // The delivery changes the car, so the state, the topbar and the save must come after it.
    DeliverOrder(car, type);
    UpdateStats(StateOf(car, type), 0);
    UpgradeManager::Topbar().UpdatePowerPerTone();
    core::Player().Save({"Cars"});
}

void SelectUpgradeCategoryButton::OnInfoButtonClicked()
{
    core::ShowInfo(data.description);
}

void SelectUpgradeCategoryButton::OnSkipTimeButtonClicked()
{
    UpgradeCourierScreen::Find().SetData(true, type);
}

}  // namespace upgrades
