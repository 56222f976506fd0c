#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/object.h"

/// Animations that are prepared in a layout and run on the engine's clock.
namespace ui {

/// A Feedback, or any other Clip.
class Feedback : public engine::Object {
public:
    using Object::Object;

    /// Starts over; does nothing while it is switched off.
    void Play() const;
    void Stop() const;
    bool IsPlaying() const;

    base::Event<>& OnFinished() const;
};

/// A StateAnimator, whose states are its clips.
class Animator : public engine::Object {
public:
    using Object::Object;

    void Play(std::string_view state) const;
    /// The state that plays or played last.
    std::string CurrentState() const;
    void SetSpeed(float factor) const;
    /// Hands the layout a value, which it reads as `parameters[name]`.
    void SetParameter(std::string_view name, float value) const;
    /// While not running, the current state stands still.
    void SetRunning(bool running) const;
};

class Countdown : public engine::Object {
public:
    using Object::Object;

    /// Switching the countdown off stops it.
    void Start() const;
    /// The number on show; 0 is the start itself.
    int Remaining() const;

    /// Each number, and the start.
    base::Event<>& OnTick() const;
    base::Event<>& OnFinished() const;
};

}  // namespace ui
