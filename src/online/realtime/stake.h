#pragma once

#include <optional>
#include <string>

#include "cars/model/owned/bought_car.h"
#include "core/abstract_singleton.h"

namespace online {

/// What the player has put into an online race, from the lobby to the green light: Zeda Rezaz, and
/// the race's wear and fuel once it loads. Whatever it gives back it forgets, so nothing is
/// returned twice. All but `Bet` save the profile, and those that touch the car save the cars.
class Stake : public core::AbstractSingleton<Stake> {
public:
    void PayEntry(int fee);
    /// A raise or a call. It takes the whole balance if that is less.
    void Bet(int amount);

    /// Takes the race's wear and fuel from the equipped car.
    void TakeWearAndFuel();

    void ReturnBets();
    void ReturnAll();
    /// The bets are lost, or paid for by `compensation`. The entry is still held.
    void GiveUpBets(int compensation = 0);
    /// The race has been run for it.
    void Clear();

private:
    float entry = 0;
    float bets = 0;
    std::string carVIN;
    /// As it was before the race took its wear and fuel.
    std::optional<cars::BoughtCar> carBefore;
};

}  // namespace online
