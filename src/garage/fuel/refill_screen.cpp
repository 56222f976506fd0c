/*
 * Sells fuel for the car on the top bar's gauge, by ad, by ticket or by price. The screen takes
 * the gauge's VIN in Init and gives each holder a callback; a click returns the holder's price,
 * kind and fuel to the screen, which refuels the car. Either way of paying ends in the gauge's
 * SetCarVIN, whose check raises timerChecked, and that event redraws the tank here. The gauge
 * therefore has to show a car before this screen is initialised.
 */
#include <vector>

#include "core/ads/ads_manager.h"
#include "core/audio/audio_manager.h"
#include "core/cards/balance_change.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/model/fuel_type.h"
#include "core/model/timer_type.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_view_helper.h"
#include "core/widgets/holder_price.h"
#include "garage/fuel/refill_holder_top_bar.h"
#include "garage/model/refuelling.h"
#include "garage/model/views.h"
#include "menu/bars/main_top_bar.h"

namespace garage {

using core::FuellType;
using core::Player;

/// One way to fill the tank: an ad, or one fuel for a ticket or else for its price.
class RefillHolder : public engine::Component {
public:
    /// Hears the price, which is 0 for a ticket, whether it is the ad, and the fuel.
    using OnBuy = base::Callback<float, bool, FuellType>;

    void SetData(bool ad, FuellType fuel, OnBuy action);

private:
    void OnEnable() override { refillButton->Listen(this, &RefillHolder::OnClick); }
    void OnClick() { onBuy(price, withAd, fuellType); }
    void AsignHolderPrice();

    engine::Ref<core::HolderPrice> holderPrice;
    engine::Object buyWithCurrencyObj;
    ui::Text useTicketsObj;
    engine::Ref<core::BraskButton> refillButton;
    bool withAd = false;
    float price = 0;
    FuellType fuellType{};
    OnBuy onBuy;

    SCENE_FIELDS(holderPrice, buyWithCurrencyObj, useTicketsObj, refillButton)
};

/// Refuels the car whose fuel the top bar shows.
class RefillScreen : public core::ViewComponenet {
public:
    void Init() override;

private:
    void OnEnable() override;
    void AsignRefillButtons();
    void ShowTank();
    void OnBuyButtonClicked(float price, bool withAd, FuellType fuel);
    void CompleteRefuell();
    void CompleteWatchAd();
    cars::BoughtCar& Car() const { return Player().GetCars().GetCar(carVIN); }

    engine::Ref<core::Timer> timerNextRefill;
    std::vector<engine::Ref<RefillHolder>> refillHolders;  ///< The ad, then by `FuellType`.
    engine::Object tankBar;
    std::string carVIN;

    SCENE_FIELDS(timerNextRefill, refillHolders, tankBar)
};

REGISTER_COMPONENT(RefillHolder);
REGISTER_COMPONENT(RefillScreen);

namespace {

RefillHolderTopBar& Gauge()
{
    return menu::MainTopBar::Get().RefillHolder();
}

int GasTickets(FuellType fuel)
{
    return Player().GetProfile().inventory.GasTickets(fuel);
}

}  // namespace

void RefillHolder::SetData(bool ad, FuellType fuel, OnBuy action)
{
    withAd = ad;
    fuellType = fuel;
    onBuy = std::move(action);
    AsignHolderPrice();
}

// Picks one of three looks: the ad shows neither ticket nor price, a fuel with tickets shows their
// number, and a fuel without them shows its price. With 2 tickets left the holder reads x2 and
// hides the price; once they are spent, the next SetData turns it back to the price.
void RefillHolder::AsignHolderPrice()
{
    const FuelOffer& offer = FuelOffer::Of(fuellType);
    const bool withTicket = !withAd && GasTickets(fuellType) > 0;
    const bool withCurrency = !withAd && !withTicket;
    price = RefuelPrice(fuellType);

    buyWithCurrencyObj.SetActive(withCurrency);
    holderPrice->SetData(offer.currency == core::BuyType::Coins, offer.price);
    useTicketsObj.SetActive(withTicket);
    useTicketsObj.SetText(fmt::format("x{}", GasTickets(fuellType)));
    useTicketsObj.As<ui::Image>().SetSprite(fmt::format("Prizes/GasTickets{}", fuellType));
}

void RefillScreen::Init()
{
    carVIN = Gauge().CarVIN();
    AsignRefillButtons();
    ShowTank();
}

void RefillScreen::OnEnable()
{
    Gauge().timerChecked.Add({WhileEnabled(), [this] { ShowTank(); }});
}

void RefillScreen::AsignRefillButtons()
{
    const RefillHolder::OnBuy onBuy{this, &RefillScreen::OnBuyButtonClicked};
    refillHolders.at(0)->SetData(true, FuellType::Normal, onBuy);
    // Slot 0 is the ad's, so a fuel with index 0 goes to slot 1. The scene must supply one holder
    // more than there are fuels, or at() throws.
    for (const FuellType fuel : base::EnumValues<FuellType>()) {
        refillHolders.at(base::Index(fuel) + 1)->SetData(false, fuel, onBuy);
    }
}

void RefillScreen::ShowTank()
{
    tankBar.Set("label", fmt::format("{} fuel", Car().fuellType));
    tankBar.As<ui::Text>().SetText(fmt::format("{}%", Car().fuellAmount));
    tankBar.As<ui::Image>().SetFill(static_cast<float>(Car().fuellAmount) / cars::kFullTank);

    // No finish callback is passed: this is a second display of the gauge's countdown, and the
    // gauge is what credits the fuel.
    timerNextRefill->SetTimer(Gauge().ValueTimer(), core::TimerType::Hours_Minutes_Seconds);
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Refill, garage::views::RefillTimer,
                                     Player().GetCars().CheckFuellForTimer(carVIN));
}

void RefillScreen::OnBuyButtonClicked(float price, bool withAd, FuellType fuel)
{
    // Only a full tank of the same fuel is turned away; a full tank of another fuel may be
    // replaced. Standing before the ad branch, this also spares the player an ad for a full tank
    // of normal fuel.
    if (Car().fuellAmount >= cars::kFullTank && Car().fuellType == fuel) {
        return core::ShowToast("Your car have 100% fuell.");
    }
    if (withAd) return core::Ads().ShowRewardedAds({this, &RefillScreen::CompleteWatchAd});

    if (!core::Allowed(Refuel(Car(), fuel))) return;
    core::ShowBalanceChange(FuelOffer::Of(fuel).currency, -price);
    CompleteRefuell();
    core::Audio().PlaySFX(core::SFXType::ClickBuy);
}

void RefillScreen::CompleteRefuell()
{
    Gauge().SetCarVIN(carVIN);
    // Refuelling may have used the last ticket, so the holders work out ticket or price anew.
    AsignRefillButtons();
}

void RefillScreen::CompleteWatchAd()
{
    RefuelAfterAd(Car());
    Gauge().SetCarVIN(carVIN);
}

}  // namespace garage
