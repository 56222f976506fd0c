/*
 * Offers one system for order and carries the order out. SetData keeps the system and the callback
 * before showing the popup, Init works out the delivery time for that system, and the order button
 * buys it. The courier button leads to the screen for hiring a courier, which comes back here when
 * closed.
 */
#include "upgrades/orders/order_part_popup.h"

#include "core/audio/audio_manager.h"
#include "core/cards/balance_change.h"
#include "core/model/currency.h"
#include "core/notifications/notification_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/part_component_data.h"
#include "upgrades/model/purchases.h"
#include "upgrades/model/views.h"
#include "upgrades/orders/upgrade_courier_screen.h"
#include "upgrades/shop/select_upgrade_sub_category.h"

namespace upgrades {

REGISTER_COMPONENT(OrderPartPopup);

OrderPartPopup& OrderPartPopup::Find()
{
    return *core::Views().GetView<OrderPartPopup>(upgrades::views::OrderPartPopup);
}

void OrderPartPopup::OnEnable()
{
    orderButton->Listen(this, &OrderPartPopup::OnOrderButtonClicked);
    closeButton->Listen(this, &OrderPartPopup::OnBackButtonClicked);
    upgradeCourierButton->Listen(this, &OrderPartPopup::OnUpgradeCourierButtonClicked);
}

void OrderPartPopup::SetData(cars::CarComponentType system, std::string_view title,
                             Completion onOrderPlaced)
{
    completePlaceOrder = std::move(onOrderPlaced);
    type = system;
    titleText.SetText(fmt::format("Order {}", title));
    componentImage.SetSprite(PartComponentData::Get().GetSprite(type));
    holderPrice->SetData(true, OrderPriceToPay(type));
    Show();
}

void OrderPartPopup::Init()
{
    orderTime = OrderMinutes(type);
    AsignTimerText(orderTime);
}

void OrderPartPopup::AsignTimerText(float time)
{
    timerText.SetText(DeliveryTimeText(time));
    // Without a wait a courier has nothing to shorten, so the button goes.
    upgradeCourierButton->Self().SetActive(time > 0);
}

void OrderPartPopup::OnOrderButtonClicked()
{
    // PurchaseOrder charges and saves by itself, so nothing below pays. A refusal leaves the popup
    // open.
    if (!core::Allowed(PurchaseOrder(type))) return;

    Hide();
    core::Audio().PlaySFX(core::SFXType::ClickBuy);
    core::ShowBalanceChange(core::BuyType::Coins, -OrderPriceToPay(type));
    // The callback and the notification are for orders with a wait: 90 minutes are passed on as
    // 5400 seconds. Without one, the sub-category screen checks its orders at once.
    if (orderTime > 0) {
        completePlaceOrder(type, orderTime);
        core::Notifications().SendNotification(core::NotificationType::Courier, orderTime * 60);
    } else {
        SelectUpgradeSubCategory::Find().CheckOrderComponentsHelper();
    }
}

void OrderPartPopup::OnUpgradeCourierButtonClicked()
{
    // Nothing is ordered yet, hence no system; false makes closing that screen reopen this popup.
    UpgradeCourierScreen::Find().SetData(false, cars::CarComponentType::None);
    Hide();
}

}  // namespace upgrades
