#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "base/callback.h"

namespace engine {

namespace detail {
struct Task;
}

/// When in a frame routines resume.
enum class RoutinePhase { Update, EndOfFrame };

/// Something that a routine can `co_await`. It holds no countdown, so it can be shared, and it
/// always takes until the next turn of its phase at least.
struct Wait {
    RoutinePhase phase = RoutinePhase::Update;
    float seconds = 0;
    bool realTime = false;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);
/// Not slowed or stopped by the time scale.
Wait RealSeconds(float seconds);
/// Inside `co_await`, let the condition capture only `this` and references: GCC 12 destroys other
/// captures of such a temporary twice.
Wait Until(std::function<bool()> condition);

/// A coroutine on the engine's clock. It does nothing until it is started or another routine
/// awaits it. Take its parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(Routine&& nested);

        detail::Task* task = nullptr;
        std::exception_ptr failure;
    };

private:
    friend struct detail::Task;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// For `co_await handle.Finished()`.
    Wait Finished() const;

private:
    std::weak_ptr<detail::Task> task;
};

/// Runs a routine up to its first wait. It ends with its owner; with none, with the game.
RoutineHandle StartRoutine(const base::Owner* owner, Routine routine);

/// A routine that waits, in game time, and then calls.
Routine CallAfter(float seconds, base::Callback<> action);

/// For the frame loop.
void ResumeRoutines(RoutinePhase phase);
void StopEveryRoutine();

}  // namespace engine
