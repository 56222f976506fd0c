/*
 * Draws VINs until one is new to the player, and takes money from a balance.
 */
#include "cars/model/checks/general.h"

#include "cars/model/owned/vin_generator.h"
#include "core/player/player_manager.h"

namespace cars {

std::string General::GenerateCarVIN(int year, std::string_view vinGenerator)
{
    std::string vin;
    // Ends only when the generator yields a VIN that the player's cars lack.
    do {
        vin = VINGenerator::GetVin(year, vinGenerator);
    } while (core::Player().CheckExistingCarVIN(vin));
    return vin;
}

float General::ReduceCurrency(bool coins, float amount)
{
    // A reference, so the subtraction changes the player's own balance.
    float& balance = coins ? core::Player().CoinsAmonut() : core::Player().BraskCoinsAmonut();
    const float before = balance;
    balance -= amount;
    return before;
}

}  // namespace cars
