#include "upgrades/orders/order_part_popup.h"

#include "cars/checks/check.h"
#include "cars/checks/general.h"
#include "core/audio/audio_manager.h"
#include "core/notifications/notification_manager.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/part_component_data.h"
#include "upgrades/orders/upgrade_courier_screen.h"
#include "upgrades/shop/select_upgrade_sub_category.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(OrderPartPopup);

OrderPartPopup& OrderPartPopup::Find()
{
    return *core::Views().GetView<OrderPartPopup>(core::ViewNameType::OrderPartPopup);
}

void OrderPartPopup::OnEnable()
{
    orderButton->Listen(this, &OrderPartPopup::OnOrderButtonClicked);
    closeButton->Listen(this, &OrderPartPopup::OnBackButtonClicked);
    upgradeCourierButton->Listen(this, &OrderPartPopup::OnUpgradeCourierButtonClicked);
}

void OrderPartPopup::SetData(cars::CarComponentType system, std::string_view title, float minutes,
                             float fullPrice, Completion onOrderPlaced)
{
    completePlaceOrder = std::move(onOrderPlaced);
    type = system;
    price = OrderPriceForTeam(fullPrice, core::Player().GetProfile().team);
    fullOrderTime = minutes;
    titleText.SetText(fmt::format("Order {}", title));
    componentImage.SetSprite(PartComponentData::Get().GetSprite(type));
    holderPrice->SetData(true, price);
    Show();
}

void OrderPartPopup::Init()
{
    orderTime = DeliveryMinutes(fullOrderTime, core::Player().GetProfile().courier);
    AsignTimerText(orderTime);
}

void OrderPartPopup::AsignTimerText(float time)
{
    timerText.SetText(DeliveryTimeText(time));
    upgradeCourierButton->Self().SetActive(time > 0);
}

void OrderPartPopup::OnOrderButtonClicked()
{
    if (!cars::Check::CheckCurrency(core::BuyType::Coins, price)) {
        core::Audio().PlaySFX(core::SFXType::Error);
        return core::ShowToast(core::InGameNotificationType::Not_Enough_Coins);
    }
    Hide();
    if (!PlaceOrder(UpgradeManager::OwnedCar(), type, orderTime)) return;

    core::Audio().PlaySFX(core::SFXType::ClickBuy);
    cars::General::ReduceCurrency(true, price, UpgradeManager::Topbar());
    core::Player().Save({"Cars", "Profile"});
    if (orderTime > 0) {
        completePlaceOrder(type, orderTime);
        core::Notifications().SendNotification(core::NotificationType::Courier, orderTime * 60);
    } else {
        SelectUpgradeSubCategory::Find().CheckOrderComponentsHelper();
    }
}

void OrderPartPopup::OnUpgradeCourierButtonClicked()
{
    UpgradeCourierScreen::Find().SetData(false, cars::CarComponentType::None);
    Hide();
}

}  // namespace upgrades
