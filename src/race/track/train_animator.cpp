/*
 * Moves a train by a routine that Run starts and that steps once a frame until the run length is
 * covered.
 */
#include "race/track/train_animator.h"

#include <algorithm>
#include <utility>

#include "engine/render/node.h"
#include "engine/time/time.h"

namespace race {

REGISTER_COMPONENT(TrainAnimator);

void TrainAnimator::Run()
{
    // The flag is never cleared, so later calls do nothing, even after the run has ended.
    if (std::exchange(running, true)) return;
    exhaust.SetActive(true);
    StartRoutine(Drive());
}

engine::Routine TrainAnimator::Drive()
{
    const engine::Node train = Self();
    for (float travelled = 0; travelled < runLength;) {
        co_await engine::NextFrame();
        const float seconds = engine::time::Delta();
        // Speed rises before the step: from rest, 2 m/s^2 over 0.5 s gives 1 m/s and a step of 0.5
        // m.
        speed = std::min(topSpeed, speed + acceleration * seconds);
        const float step = speed * seconds;
        train.SetPosition(train.Position() + train.Forward() * step);
        travelled += step;
    }
    Self().SetActive(false);
}

}  // namespace race
