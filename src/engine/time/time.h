#pragma once

#include <cstdint>

#include "base/event.h"

/// The engine's clock, in seconds. Game time follows the scale; real time does not.
namespace engine::time {

inline constexpr float kPhysicsStep = 1.0f / 120;
/// A longer stall counts as this long.
inline constexpr float kLongestFrame = 1.0f / 3;

float Delta();
float RealDelta();
/// Since the game started.
double Now();
double RealNow();
std::int64_t FrameCount();

/// 0 stops physics and game time; the interface runs on.
float Scale();
void SetScale(float scale);

/// How far game time is past the latest physics step, as a share of one step.
float PhysicsBlend();
/// Raised when every component has taken a physics step.
base::Event<>& AfterPhysicsStep();

/// For the frame loop.
void Reset();
void BeginFrame(double realSeconds);
bool TakePhysicsStep();

}  // namespace engine::time
