/*
 * Fills a racer's name and car from the player's current data, leaving other fields at their
 * defaults.
 */
#include "race/model/racer.h"

#include "core/model/cars.h"
#include "core/player/player_manager.h"

namespace race {

Racer Racer::ForPlayer()
{
    return {.racerName = core::Player().GetProfile().playerName,
            .racerCar = core::Player().GetCars().GetCurrentCar()};
}

}  // namespace race
