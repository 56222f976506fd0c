/*
 * Forwards typed calls to layout objects by name: actions go through Call, values through Get and
 * Set, notifications through Signal. The handles keep no state of their own, so each string here
 * must match a member of the object behind the handle; the compiler cannot check that.
 */
#include "engine/ui/animation.h"

namespace ui {

void Feedback::Play() const
{
    Call("play");
}

void Feedback::Stop() const
{
    Call("stop");
}

bool Feedback::IsPlaying() const
{
    return Get<bool>("playing");
}

base::Event<>& Feedback::OnFinished() const
{
    return Signal<>("finished");
}

void Animator::Play(std::string_view state) const
{
    Call("play", state);
}

std::string Animator::CurrentState() const
{
    return Get<std::string>("currentName");
}

void Animator::SetSpeed(float factor) const
{
    Set("speed", factor);
}

void Animator::SetParameter(std::string_view name, float value) const
{
    Call("setParameter", name, value);
}

void Animator::SetRunning(bool running) const
{
    Set("running", running);
}

void Countdown::Start() const
{
    Call("start");
}

int Countdown::Remaining() const
{
    return Get<int>("remaining");
}

base::Event<>& Countdown::OnTick() const
{
    return Signal<>("ticked");
}

base::Event<>& Countdown::OnFinished() const
{
    return Signal<>("finished");
}

}  // namespace ui
