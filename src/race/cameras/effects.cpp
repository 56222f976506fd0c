/*
 * Stops one freeze sequence before playing the other: freezeIn true stops entry 1 and plays entry
 * 0.
 */
#include "race/cameras/effects.h"

namespace race {

REGISTER_COMPONENT(Effects);

void Effects::PlayFreezeEffect(bool freezeIn) const
{
    freeze[freezeIn ? 1 : 0].Stop();
    freeze[freezeIn ? 0 : 1].Play();
}

}  // namespace race
