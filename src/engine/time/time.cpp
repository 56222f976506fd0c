/*
 * Keeps game time and real time in one state that BeginFrame advances. Scaled time also collects
 * in `unsimulated`, from which TakePhysicsStep takes one fixed step per call; calling it until it
 * returns false leaves the remainder that PhysicsBlend reports.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace engine::time {
namespace {

/// Keeps a frame that is a whole number of steps long from losing one to rounding.
constexpr double kStepTolerance = 1e-6;

struct State {
    double delta = 0;
    double realDelta = 0;
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    float scale = 1;
    std::int64_t frame = 0;
    base::Event<> afterPhysicsStep;
} state;

}  // namespace

float Delta()
{
    return static_cast<float>(state.delta);
}

float RealDelta()
{
    return static_cast<float>(state.realDelta);
}

double Now()
{
    return state.now;
}

double RealNow()
{
    return state.realNow;
}

std::int64_t FrameCount()
{
    return state.frame;
}

float Scale()
{
    return state.scale;
}

void SetScale(float scale)
{
    // A negative scale becomes 0, so game time never runs backwards.
    state.scale = std::max(scale, 0.0f);
}

float PhysicsBlend()
{
    return static_cast<float>(state.unsimulated / kPhysicsStep);
}

base::Event<>& AfterPhysicsStep()
{
    return state.afterPhysicsStep;
}

void Reset()
{
    // This replaces the physics event too, not just the numbers.
    state = {};
}

void BeginFrame(double realSeconds)
{
    ++state.frame;
    // A stall of 2 seconds counts as a third of one, which adds 40 physics steps at scale 1.
    state.realDelta = std::clamp<double>(realSeconds, 0, kLongestFrame);
    state.delta = state.realDelta * state.scale;
    state.realNow += state.realDelta;
    state.now += state.delta;
    state.unsimulated += state.delta;
}

bool TakePhysicsStep()
{
    if (state.unsimulated < kPhysicsStep - kStepTolerance) return false;
    // The tolerance can grant a step slightly early; the remainder must not turn negative then.
    state.unsimulated = std::max(state.unsimulated - kPhysicsStep, 0.0);
    return true;
}

}  // namespace engine::time
