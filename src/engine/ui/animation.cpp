#include "engine/ui/animation.h"

#include "engine/ui/item_events.h"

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
    return SignalEvent(*this, "finished");
}

void Animator::Play(std::string_view state) const
{
    if (!*this) return;
    QMetaObject::invokeMethod(Native(), "play", Q_ARG(QString, QString::fromUtf8(state)));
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
    if (!*this) return;
    QMetaObject::invokeMethod(Native(), "setParameter", Q_ARG(QString, QString::fromUtf8(name)),
                              Q_ARG(double, value));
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
    return SignalEvent(*this, "ticked");
}

base::Event<>& Countdown::OnFinished() const
{
    return SignalEvent(*this, "finished");
}

}  // namespace ui
