#include "online/realtime/stake.h"

#include <utility>

#include "base/ordered_map.h"
#include "core/cards/top_bar.h"
#include "core/model/cars.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "modes/model/race_setup/race_entry.h"

namespace online {
namespace {

void ChangeBalance(float change)
{
    float& balance = core::Player().CoinsAmonut();
    const float before = std::exchange(balance, balance + change);
    if (change == 0 || !core::Views().HasView(core::views::Top_Bar)) return;
    const auto bar = core::Views().GetView<core::TopBar>(core::views::Top_Bar);
    bar->CoinsCounting().StartCount(before, balance);
}

float TakeUpTo(int amount)
{
    const float taken = std::min(static_cast<float>(amount), core::Player().CoinsAmonut());
    ChangeBalance(-taken);
    return taken;
}

void PayAndSave(float amount)
{
    ChangeBalance(amount);
    core::Player().Save({"Profile"});
}

}  // namespace

REGISTER_COMPONENT(Stake);

void Stake::PayEntry(int fee)
{
    entry += TakeUpTo(fee);
    core::Player().Save({"Profile"});
}

void Stake::Bet(int amount)
{
    bets += TakeUpTo(amount);
}

void Stake::TakeWearAndFuel()
{
    core::Cars& cars = core::Player().GetCars();
    carVIN = cars.equippedCar;
    carBefore = cars.GetCurrentCar();
    modes::TakeWearAndFuel();
    core::Player().Save({"Cars"});
}

void Stake::ReturnBets()
{
    PayAndSave(std::exchange(bets, 0));
}

void Stake::ReturnAll()
{
    PayAndSave(std::exchange(entry, 0) + std::exchange(bets, 0));
    if (!carBefore) return;
    // Nothing else changes the car between the load and the green light.
    if (cars::BoughtCar* car = base::Find(core::Player().GetCars().cars, carVIN)) *car = *carBefore;
    carBefore.reset();
    core::Player().Save({"Cars"});
}

void Stake::GiveUpBets(int compensation)
{
    bets = 0;
    PayAndSave(static_cast<float>(compensation));
}

void Stake::Clear()
{
    entry = bets = 0;
    carBefore.reset();
}

}  // namespace online
