#pragma once

#include "core/player/player_manager.h"

namespace core {

/// The race in a borrowed car, before the player has chosen one.
inline bool IsFirstTutorialRace()
{
    return !Player().GetProfile().tutorialComplete && !Player().chooseCarTutorial;
}

}  // namespace core
