#pragma once

#include <string>

#include "core/model/timer_type.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

/// A countdown text. It runs only while its object is switched on, and one that is set to 0 or
/// less shows that it has run out but never finishes.
class Timer : public engine::Component {
public:
    /// Keeps an earlier finish action. The type has no effect on the format.
    void SetTimer(double seconds, TimerType timerType = TimerType::None);
    void SetTimer(double seconds, TimerType timerType, base::Callback<> onFinish);
    /// Finishes at once if that uses the time up.
    void ReduceTimer(double valueToReduce);
    /// Neither finishes nor changes the text.
    void StopTimer() { time = 0; }
    double ValueTimer() const { return time; }

    /// "05m:09s", with hours and days in front once there are any.
    static std::string TimerFormat(double seconds);

protected:
    void OnUpdate() override;

    ui::Text timeText;
    bool havePrefix = false;
    std::string prefix;
    double time = 0;  ///< Seconds left.
    TimerType type = TimerType::None;
    base::Callback<> finish;

private:
    void ShowTime();

    SCENE_FIELDS(timeText)
    OPTIONAL_SCENE_FIELDS(havePrefix, prefix)
};

/// A countdown in whole seconds, with an image that empties.
class TimerWithImage : public engine::Component {
public:
    void SetTimer(float seconds, base::Callback<> onFinish);
    float GetTime() const { return time; }

private:
    void OnUpdate() override;

    ui::Text timeText;
    ui::Image imageTimer;
    float startTime = 0;
    float time = 0;
    base::Callback<> finish;

    SCENE_FIELDS(timeText, imageTimer)
};

}  // namespace core
