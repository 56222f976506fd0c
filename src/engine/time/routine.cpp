/*
 * Runs coroutines as tasks on the engine's clock. A task holds a stack of nested routines:
 * awaiting a routine pushes it, while awaiting a `Wait` records what must happen before the task
 * goes on. StartRoutine lists a task and runs it to its first wait; ResumeRoutines then resumes
 * the tasks that are due in a phase and drops the dead ones.
 */
#include "engine/time/routine.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/host/guarded.h"
#include "engine/time/time.h"

namespace engine {

/// A started routine with those that it is awaiting.
struct detail::Task {
    bool IsAlive() const { return !stopped && !stack.empty() && (!owner || owner->Alive()); }

    double Clock() const { return wait.realTime ? time::RealNow() : time::Now(); }

    bool IsDue(RoutinePhase phase) const
    {
        // Frame times add up with rounding; without this slack a wait could last one frame too
        // long.
        constexpr double kTolerance = 1e-5;
        if (wait.phase != phase) return false;
        // An Update wait never ends in the frame in which it began. An EndOfFrame wait begun
        // during Update may end in the same frame.
        if (phase == RoutinePhase::Update && waitFrame == time::FrameCount()) return false;
        if (Clock() < waitStart + wait.seconds - kTolerance) return false;
        // The condition runs last, only once phase, frame and time all fit.
        return !wait.condition || wait.condition();
    }

    void Push(Routine routine)
    {
        // `await_transform` reaches the task through this pointer, so it must be set before the
        // routine first runs.
        routine.frame.promise().task = this;
        stack.push_back(std::move(routine));
    }

    /// Runs the innermost routine, and on through its callers, until one of them waits.
    void Resume()
    {
        waiting = false;
        while (!waiting && IsAlive()) {
            // Copied, because the routine may push a nested one while it runs, and that can
            // reallocate the stack.
            const Routine::Frame frame = stack.back().frame;
            frame.resume();
            // Either it now waits, which ends the loop, or it has pushed a nested routine, which
            // runs next.
            if (!frame.done()) continue;
            // Taken out before `pop_back`, which destroys the frame and the promise in it.
            const std::exception_ptr failure = frame.promise().failure;
            stack.pop_back();
            if (!failure) continue;
            // A failure ends the whole task; the calling routines are not resumed and cannot catch
            // it.
            stopped = true;
            Guarded([&] { std::rethrow_exception(failure); });
        }
    }

    ~Task()
    {
        // Innermost first, since a nested routine may refer to its caller's variables; a vector by
        // itself promises no such order.
        while (!stack.empty()) {
            stack.pop_back();
        }
    }

    std::vector<Routine> stack;
    std::optional<base::Watch> owner;
    Wait wait;
    double waitStart = 0;
    std::int64_t waitFrame = 0;
    bool waiting = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<detail::Task>> tasks;

}  // namespace

Wait NextFrame()
{
    return {};
}

Wait EndOfFrame()
{
    return {.phase = RoutinePhase::EndOfFrame};
}

Wait Seconds(float seconds)
{
    return {.seconds = seconds};
}

Wait RealSeconds(float seconds)
{
    return {.seconds = seconds, .realTime = true};
}

Wait Until(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

Routine::Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine()
{
    if (frame) frame.destroy();
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait)
{
    // Stored first, because `Clock` picks real or game time from it.
    task->wait = wait;
    task->waitStart = task->Clock();
    task->waitFrame = time::FrameCount();
    task->waiting = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested)
{
    // The caller is suspended without `waiting` being set, so the loop in Resume goes straight on
    // with the nested routine.
    task->Push(std::move(nested));
    return {};
}

bool RoutineHandle::IsRunning() const
{
    const auto live = task.lock();
    return live && live->IsAlive();
}

void RoutineHandle::Stop() const
{
    // Only a mark: the frames are destroyed once the task is dropped, so a routine can stop itself
    // while it runs.
    if (const auto live = task.lock()) live->stopped = true;
}

Wait RoutineHandle::Finished() const
{
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const base::Owner* owner, Routine routine)
{
    const auto task = std::make_shared<detail::Task>();
    if (owner) task->owner = owner->GetWatch();
    task->Push(std::move(routine));
    tasks.push_back(task);
    task->Resume();
    return RoutineHandle(task);
}

Routine CallAfter(float seconds, base::Callback<> action)
{
    co_await Seconds(seconds);
    action();
}

void ResumeRoutines(RoutinePhase phase)
{
    // A copy: routines start others, which wait for the next turn.
    const auto started = tasks;
    for (const auto& task : started) {
        Guarded([&] {
            // Checked for each task in turn, as one resumed earlier in this loop may have stopped
            // it or ended its owner.
            if (task->IsAlive() && task->IsDue(phase)) task->Resume();
        });
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsAlive(); });
}

void StopEveryRoutine()
{
    // The list is emptied before the tasks are destroyed, so code run by their destructors meets
    // an empty list.
    std::exchange(tasks, {}).clear();
}

}  // namespace engine
