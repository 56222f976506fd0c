/*
 * Spins a wheel, brakes it and turns its resting angle into a score. Rotete only flags a torque;
 * OnPhysicsStep spends it on the body, while OnUpdate brakes the body, times its rest and copies
 * its rotation to the wheel object. inRotate stays 1 from the request to the reward, which blocks
 * a second spin.
 */
#include "tools/scenes/lucky_wheel_manager.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/time/time.h"

namespace tools {
namespace {

constexpr float kFastestSpin = 1440;  ///< Degrees a second.
constexpr float kStandingSeconds = 0.5f;

/// Each sector by the highest angle that it takes; above the last, the wheel is back on the first.
struct Sector {
    float upTo;
    WheelPrize prize;
};

constexpr std::array<Sector, 8> kSectors{{{22, {100, 0}},
                                          {67, {200, 45}},
                                          {112, {300, 90}},
                                          {157, {400, 135}},
                                          {202, {500, 180}},
                                          {247, {600, 225}},
                                          {292, {700, 270}},
                                          {337, {800, 315}}}};

}  // namespace

REGISTER_COMPONENT(LuckyWheelManager);

WheelPrize PrizeAt(float angle)
{
    // Takes the first bound that is not below the angle, so kSectors must stay in ascending order:
    // 50 passes 22 and stops at 67, for 200 points, while 350 exceeds 337 and falls back to the
    // first sector.
    const auto sector =
        std::ranges::find_if(kSectors, [=](const Sector& s) { return angle <= s.upTo; });
    return sector == kSectors.end() ? kSectors.front().prize : sector->prize;
}

void LuckyWheelManager::OnCreate()
{
    rbody = SpinBody(inertia);
}

void LuckyWheelManager::Rotete()
{
    if (inRotate == 1) return;
    torqueDue = true;
    inRotate = 1;
}

void LuckyWheelManager::OnPhysicsStep()
{
    // Reading the flag also clears it, so a request pushes for a single physics step.
    if (std::exchange(torqueDue, false)) rbody.AddTorque(rotatePower, engine::time::kPhysicsStep);
    rbody.Step(engine::time::kPhysicsStep);
}

void LuckyWheelManager::OnUpdate()
{
    const float seconds = engine::time::Delta();
    if (rbody.AngularVelocity() > 0) {
        // The floor of zero keeps braking from turning the wheel backwards.
        rbody.SetAngularVelocity(
            std::clamp(rbody.AngularVelocity() - stopPower * seconds, 0.f, kFastestSpin));
    } else if (inRotate == 1 && !torqueDue) {
        // Rest counts only once the torque is spent, as the body also stands still between the
        // request and the next physics step.
        t += seconds;
        if (t >= kStandingSeconds) {
            GetReward();
            inRotate = 0;
            t = 0;
        }
    }
    wheel.Set("rotation", rbody.Rotation());
}

void LuckyWheelManager::GetReward()
{
    const WheelPrize prize = PrizeAt(rbody.Rotation());
    rbody.SetRotation(prize.angle);
    wheel.Set("rotation", prize.angle);
    Win(prize.score);
}

void LuckyWheelManager::Win(int Score)
{
    base::log::Info("Score {}", Score);
    prizeText.SetText(fmt::format("{}", Score));
}

}  // namespace tools
