/*
 * Writes both balances and a car's summary into the top bar, and animates payments. Init sets the
 * balances at once, while Pay runs a count between two figures. The car summary has two routes:
 * UpdateMiddle writes the bar's own texts, and UpdateMiddleAndShow fills the separate car card.
 */
#include "core/cards/top_bar.h"

#include "base/log.h"
#include "base/number_format.h"
#include "cars/model/checks/general.h"
#include "cars/model/values/convert_car_class.h"
#include "core/player/player_manager.h"

namespace core {

REGISTER_COMPONENT(TopBar);
REGISTER_COMPONENT(MultipleGarageTopBar);

void TopBar::Init()
{
    // If either text is missing, neither balance is written. The message names one of them,
    // coinsText when both are missing.
    if (!coinsText || !braskCoinsText) {
        base::log::Error("<color=red>Eroare: </color>Nu este atribuit in inspector {}!",
                         coinsText ? "braskCoinsText" : "coinsText");
        return;
    }
    coinsText.SetText(base::FormatGroupedOrZero(Player().CoinsAmonut()));
    braskCoinsText.SetText(base::FormatGroupedOrZero(Player().BraskCoinsAmonut()));
}

void TopBar::Pay(bool coins, float amount)
{
    const float before = cars::General::ReduceCurrency(coins, amount);
    // Read after ReduceCurrency, so it is the end of the count: paying 120 out of 500 counts from
    // 500 to 380.
    const float after = coins ? Player().CoinsAmonut() : Player().BraskCoinsAmonut();
    (coins ? CoinsCounting() : BraskCoinsCounting()).StartCount(before, after);
}

void TopBar::OnEnable()
{
    backButton->Listen(this, &TopBar::OnBackButtonClicked);
}

void TopBar::UpdateMiddle(std::string_view carName, std::string_view powerPerTone,
                          std::string_view carPoints, std::string_view carClass,
                          const ui::Sprite& carSprite)
{
    carNameText.SetText(carName);
    carImage.SetSprite(carSprite);
    // The two overloads order their texts differently: this one takes power before points, the
    // other points before power. All are string views, so the compiler does not catch a swap.
    UpdateMiddle(carPoints, powerPerTone, carClass);
}

void TopBar::UpdateMiddle(std::string_view carPoints, std::string_view powerPerTone,
                          std::string_view carClass)
{
    carPointText.SetText(carPoints);
    // Expects the bare number, as the unit is appended here.
    powerPerToneText.SetText(WithPowerPerToneUnit(powerPerTone));
    carClassText.SetText(carClass);
    classBackgroundImage.SetColor(cars::ConvertCarClass::GetClassColor(carClass));
}

void TopBar::UpdateMiddleAndShow()
{
    carInfoHolder->SetPlayerData(false);
    Show();
}

}  // namespace core
