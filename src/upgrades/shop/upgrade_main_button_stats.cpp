/*
 * Fills and shows the views that a shop button switches between. A view is made visible last,
 * after its title and any timer are set; hiding the others is left to the button.
 */
#include "upgrades/shop/upgrade_main_button_stats.h"

#include "core/model/timer_type.h"

namespace upgrades {

REGISTER_COMPONENT(UpgradeMainButtonStats);
REGISTER_COMPONENT(UpgradeMainButtonOrder);
REGISTER_COMPONENT(UpgradeMainButtonInstall);
REGISTER_COMPONENT(UpgradeMainButtonPlaceOrder);

void UpgradeMainButtonStats::AsignAndShow(std::string_view title)
{
    titleText.SetText(title);
    Self().SetActive(true);
}

void UpgradeMainButtonOrder::AsignAndShowWithOrder(std::string_view title, double time,
                                                   base::Callback<> finishOrder)
{
    // The time comes in minutes and the timer takes seconds: 2.5 becomes 150.
    timer->SetTimer(time * 60, core::TimerType::None, std::move(finishOrder));
    AsignAndShow(title);
}

void UpgradeMainButtonInstall::OnEnable()
{
    installButton->Listen(this, &UpgradeMainButtonInstall::PressOwner);
}

void UpgradeMainButtonPlaceOrder::OnEnable()
{
    placeOrderButton->Listen(this, &UpgradeMainButtonPlaceOrder::PressOwner);
}

}  // namespace upgrades
