#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"

namespace core {

/// Runs routines for code that has no component of its own. They outlive scenes.
struct Routines {
    static engine::RoutineHandle StartRoutine(engine::Routine routine);

    /// Stops the routine and empties the handle.
    static void StopRoutine(engine::RoutineHandle& handle);
};

struct RoutineUtils {
    /// The one shared wait of this length, in game time.
    static const engine::Wait& GetWait(float seconds);

    /// The action is dropped if the component's object is switched off first.
    static void ExecuteMethodAfterSec(engine::Component& component, float seconds,
                                      base::Callback<> action);
};

}  // namespace core
