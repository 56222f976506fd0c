/*
 * Starts, stops and delays routines through the engine.
 */
#include "core/routines.h"

#include <map>
#include <utility>

namespace core {

engine::RoutineHandle Routines::StartRoutine(engine::Routine routine)
{
    // No component owns the routine.
    return engine::StartRoutine(nullptr, std::move(routine));
}

void Routines::StopRoutine(engine::RoutineHandle& handle)
{
    // The caller's handle is already empty when Stop runs.
    std::exchange(handle, {}).Stop();
}

const engine::Wait& RoutineUtils::GetWait(float seconds)
{
    static std::map<float, engine::Wait> WaitDictionary;
    // Each length is stored once and kept. Adding others to a std::map moves no entry, so
    // references given out earlier stay valid.
    return WaitDictionary.try_emplace(seconds, engine::Seconds(seconds)).first->second;
}

void RoutineUtils::ExecuteMethodAfterSec(engine::Component& component, float seconds,
                                         base::Callback<> action)
{
    component.StartRoutine(engine::CallAfter(seconds, std::move(action)));
}

}  // namespace core
