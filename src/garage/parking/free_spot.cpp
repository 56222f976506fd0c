/*
 * Compares the number of owned cars with the spots in the profile and reports a refusal itself, so
 * a caller need only stop.
 */
#include "garage/parking/free_spot.h"

#include "core/audio/audio_manager.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"

namespace garage {

bool RequireFreeSpot()
{
    // Three cars in four spots pass; four in four do not.
    if (core::Player().GetCars().Count() < core::Player().GetProfile().garageSpot) return true;
    core::Audio().PlaySFX(core::SFXType::Error);
    core::ShowToast("You don't have enough space in your garage.");
    return false;
}

}  // namespace garage
