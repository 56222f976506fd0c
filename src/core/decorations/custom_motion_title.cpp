/*
 * Runs a banner through its "In" and "Out" animations. Play starts two independent routines: one
 * triggers "Out" after showFor, the other waits for the "Finished" state.
 */
#include "core/decorations/custom_motion_title.h"

namespace core {

REGISTER_COMPONENT(CustomMotionTitle);

namespace {
constexpr float kWatchSeconds = 1;
}

void CustomMotionTitle::Play()
{
    animator.SetParameter("Anim Speed", animationSpeed);
    PlayIn();
    StartRoutine(engine::CallAfter(showFor, {this, &CustomMotionTitle::PlayOut}));
    StartRoutine(SwitchOffWhenFinished());
}

void CustomMotionTitle::PlayIn()
{
    Self().SetActive(true);
    animator.Play("In");
}

void CustomMotionTitle::PlayOut()
{
    // Keeps a banner that has already finished from playing "Out" again.
    if (!IsFinished()) animator.Play("Out");
}

bool CustomMotionTitle::IsFinished() const
{
    return animator.CurrentState() == "Finished";
}

engine::Routine CustomMotionTitle::SwitchOffWhenFinished()
{
    while (!IsFinished()) {
        // Checked once a second, so the object can stay active for up to about a second after
        // finishing.
        co_await engine::Seconds(kWatchSeconds);
    }
    Self().SetActive(false);
}

}  // namespace core
