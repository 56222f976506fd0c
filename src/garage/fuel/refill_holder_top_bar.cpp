/*
 * Moves a car's free refill forward and draws the result as a tinted gauge. Naming a car, enabling
 * the component and returning from a pause lead to the same check, which credits fuel that is due,
 * restarts the countdown and then raises timerChecked. The countdown's end adds one portion and
 * runs that check again.
 */
#include "garage/fuel/refill_holder_top_bar.h"

#include <array>

#include "core/model/cars.h"
#include "core/model/fuel_type.h"
#include "core/model/timer_type.h"
#include "core/player/player_manager.h"
#include "garage/model/refuelling.h"

namespace garage {

REGISTER_COMPONENT(RefillHolderTopBar);

using core::Player;

void RefillHolderTopBar::OnApplicationPause(bool paused)
{
    if (!paused) CheckTimer();
}

void RefillHolderTopBar::SetCarVIN(std::string vin)
{
    carVIN = std::move(vin);
    SetData();
    CheckTimer();
}

void RefillHolderTopBar::SetData()
{
    const core::Cars& owned = Player().GetCars();
    const bool electric = owned.GetEngineType(carVIN) == cars::CarComponentType::ElectricEngine;
    gasIamge.SetSprite(gasSprites.at(electric ? 1 : 0));

    const std::array colors{normalColor, premiumColor, raceColor};
    const base::Color color = colors.at(base::Index(owned.GetFuellType(carVIN)));
    gasIamge.SetColor(color);
    amountText.SetColor(color);
}

void RefillHolderTopBar::CheckTimer()
{
    // OnEnable can get here before SetCarVIN has named an owned car; GetCar below needs one.
    if (!Player().GetCars().cars.contains(carVIN)) return;

    cars::BoughtCar& car = Player().GetCars().GetCar(carVIN);
    const double seconds = CatchUpFuel(car, RefillPeriod(Player().GetProfile().team));
    SetTimer(seconds, core::TimerType::None, {this, &RefillHolderTopBar::FinishTimer});
    SetAmountText();

    const bool fillsByItself = car.fuellType == core::FuellType::Normal;
    ShowTimer(fillsByItself && car.fuellAmount == 0);
    if (fillsByItself) Player().Save({"Cars"});
    // Raised last, so that listeners read the fuel and the timer already updated.
    timerChecked();
}

void RefillHolderTopBar::SetAmountText()
{
    amountText.SetText(fmt::format("{}%", Player().GetCars().GetFuellAmount(carVIN)));
    amounteTextFeel.Play();
}

void RefillHolderTopBar::ShowTimer(bool shown)
{
    timeText.SetActive(shown);
    amountText.SetActive(!shown);
}

void RefillHolderTopBar::FinishTimer()
{
    cars::BoughtCar& car = Player().GetCars().GetCar(carVIN);
    car.ChangeFuellAmount(kFuelPerPeriod, false);
    // The portion for this date is in the tank now, so the date goes before CheckTimer hands the
    // car to CatchUpFuel again.
    car.nextRefillDate.clear();
    CheckTimer();
}

}  // namespace garage
