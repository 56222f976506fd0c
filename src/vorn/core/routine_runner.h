#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Runs a module's timed loops.
class IRoutineRunner {
public:
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopAllRoutines() = 0;
    virtual void StopRoutine(const engine::RoutineHandle& handle) = 0;

protected:
    ~IRoutineRunner() = default;
};

/// Runs routines on a scene object of its own, which outlives scenes.
class RoutineRunner : public engine::Component, public IRoutineRunner {
public:
    static engine::Ref<RoutineRunner> Create(const std::string& objectName);

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopAllRoutines() override { Component::StopAllRoutines(); }
    void StopRoutine(const engine::RoutineHandle& handle) override { handle.Stop(); }
};

}  // namespace vorn
