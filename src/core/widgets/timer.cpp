/*
 * Runs two kinds of countdown on frame time. Each OnUpdate returns at once when no time is left;
 * otherwise it takes the frame off, redraws and, in the frame that uses the time up, runs the
 * finish action. ReduceTimer can bring that moment forward for a Timer.
 */
#include "core/widgets/timer.h"

#include <algorithm>

#include "cars/model/values/value_format.h"

namespace core {

REGISTER_COMPONENT(Timer);
REGISTER_COMPONENT(TimerWithImage);

void Timer::SetTimer(double seconds, TimerType timerType)
{
    time = seconds;
    type = timerType;
    // A time that has already passed shows as run out, not as whatever was there before.
    ShowTime();
}

void Timer::SetTimer(double seconds, TimerType timerType, base::Callback<> onFinish)
{
    finish = std::move(onFinish);
    SetTimer(seconds, timerType);
}

void Timer::ReduceTimer(double valueToReduce)
{
    time -= valueToReduce;
    if (time <= 0) finish();
}

std::string Timer::TimerFormat(double seconds)
{
    return cars::ValueFormat::ValueInTimerFormat(seconds);
}

void Timer::OnUpdate()
{
    if (time <= 0) return;
    time -= engine::time::Delta();
    ShowTime();
    // Runs last, so that an action that sets the timer again has its new text left standing.
    if (time <= 0) finish();
}

void Timer::ShowTime()
{
    const std::string left = TimerFormat(std::max(0.0, time));
    timeText.SetText(havePrefix ? prefix + ' ' + left : left);
}

void TimerWithImage::SetTimer(float seconds, base::Callback<> onFinish)
{
    finish = std::move(onFinish);
    // The full time is kept as the measure for the image: with 4 of 10 seconds left the fill is
    // 0.4.
    startTime = time = seconds;
}

void TimerWithImage::OnUpdate()
{
    if (time <= 0) return;
    time -= engine::time::Delta();
    // The cast drops the fraction, so 2.9 seconds show as 2.
    timeText.SetText(std::to_string(static_cast<int>(time)));
    imageTimer.SetFill(time / startTime);
    if (time <= 0) finish();
}

}  // namespace core
