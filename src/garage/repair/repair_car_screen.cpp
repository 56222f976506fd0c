/*
 * Restores the worn parts of one car for coins, for a ticket or after a rewarded ad. The screen
 * keeps the VIN and hands it to each row, which reads the part's condition and decides which
 * buttons to offer. After a repair the row goes back through its parent screen, so that all rows
 * and the ticket count are read anew, and then updates the top bar.
 */
#include "garage/repair/repair_car_screen.h"

#include "base/number_format.h"
#include "base/rounding.h"
#include "core/ads/ads_manager.h"
#include "core/audio/audio_manager.h"
#include "core/cards/balance_change.h"
#include "core/model/brask_colors.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "garage/model/repairs.h"
#include "menu/bars/main_top_bar.h"

namespace garage {

REGISTER_COMPONENT(RepairCarHolder);
REGISTER_COMPONENT(RepairCarScreen);

using core::Player;

namespace {

constexpr float kWornPercent = 50;

int RepairTickets()
{
    return Player().GetProfile().inventory.repairCarTickets;
}

}  // namespace

void RepairCarHolder::OnEnable()
{
    repairButton->Listen(this, &RepairCarHolder::RepairCarButtonClicked);
    repairWithticketsButton->Listen(this, &RepairCarHolder::OnRepairWithTicketsButtonClicked);
    repairWithAdButton->Listen(this, &RepairCarHolder::OnRepairWithAdButtonClicked);
}

void RepairCarHolder::SetData(std::string vin)
{
    carVIN = std::move(vin);
    const cars::BoughtCar& car = Player().GetCars().GetCar(carVIN);
    const auto [durability, condition] = car.GetCarDamage(damageType);
    // A condition of zero or less gives 0 and skips the division. A condition of 30 out of 80
    // gives 37.5: a fill of 0.375, the red colour because it is below 50, and the text "37%".
    const float percent = condition > 0 ? condition / durability * 100 : 0;

    sliderImage.SetFill(percent / 100);
    sliderImage.SetColor(percent < kWornPercent ? core::BraskColors::sliderDamageRed
                                                : core::BraskColors::sliderDamageBlue);
    percentageText.SetText(fmt::format("{}%", base::TruncateToInt(percent)));
    currentDamageText.SetText(base::FormatGeneral(condition) + "/" +
                              base::FormatGeneral(durability));
    // Depends on the kind of part and the car's boughtValue, not on how worn the part is.
    price = RepairTerms::Of(damageType).Price(car.boughtValue);
    priceText.SetText(base::FormatGrouped(price));

    const bool worn = condition < durability;
    // Tickets go before coins: while one is left, its button replaces the coin button. The ad is
    // offered beside either, and a part in full condition shows no button.
    repairButton->Self().SetActive(worn && RepairTickets() <= 0);
    repairWithticketsButton->Self().SetActive(worn && RepairTickets() > 0);
    repairWithAdButton->Self().SetActive(worn);
}

void RepairCarHolder::RepairCarButtonClicked()
{
    if (!core::Allowed(RepairForCoins(Player().GetCars().GetCar(carVIN), damageType))) return;
    core::ShowBalanceChange(core::BuyType::Coins, -price);
    SuccesRepair();
    core::Audio().PlaySFX(core::SFXType::ClickBuy);
}

void RepairCarHolder::OnRepairWithTicketsButtonClicked()
{
    if (core::Allowed(RepairWithTicket(Player().GetCars().GetCar(carVIN), damageType))) {
        SuccesRepair();
    }
}

void RepairCarHolder::OnRepairWithAdButtonClicked()
{
    core::Ads().ShowRewardedAds({this, &RepairCarHolder::CompleteWatchAd});
}

// Runs when the ad reports back, so the car is looked up again by its VIN instead of being held as
// a reference during the wait.
void RepairCarHolder::CompleteWatchAd()
{
    RepairAfterAd(Player().GetCars().GetCar(carVIN), damageType);
    SuccesRepair();
}

// Shared end of the three ways to repair. The parent's refresh calls SetData on this row too, so
// it needs no call of its own.
void RepairCarHolder::SuccesRepair()
{
    // The tickets that are left decide the buttons of the other rows too.
    Self().GetComponentInParent<RepairCarScreen>()->SetButtons();
    menu::MainTopBar::Get().UpdateCarDamage(carVIN);
    menu::MainTopBar::Get().CheckLeftTopButtons();
}

void RepairCarScreen::SetData(std::string vin)
{
    carVIN = std::move(vin);
    // Fills the rows before the screen is shown, so the previous car's figures do not appear
    // first.
    SetButtons();
    Show();
}

void RepairCarScreen::SetButtons()
{
    for (const auto& holder : holders)
        holder->SetData(carVIN);
    ticketsText.SetText(fmt::format("x{}", RepairTickets()));
}

}  // namespace garage
