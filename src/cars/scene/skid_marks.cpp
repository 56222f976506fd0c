/*
 * Stretches a mark on the road behind each driven wheel while the simulated wheelspin is high. A
 * skid starts above one threshold and ends below a lower one; in between, each frame lengthens its
 * marks from where they were laid to the wheel's present contact patch.
 */
#include "cars/scene/skid_marks.h"

#include "cars/scene/vehicle_controller.h"
#include "engine/render/quality.h"
#include "engine/scene/template.h"

namespace cars {
namespace {

// The gap between the two thresholds keeps a skid from flickering: a wheelspin of 0.1 prolongs a
// running skid but starts none.
constexpr float kSkidStartsAt = 0.2f;
constexpr float kSkidEndsAt = 0.05f;

/// The point of the road under a wheel.
glm::vec3 ContactPatch(const engine::Node& wheel)
{
    return wheel.Position() - glm::vec3(0, wheel.Get<float>("radius"), 0);
}

}  // namespace

REGISTER_COMPONENT(SkidMarks);

void SkidMarks::OnLateUpdate()
{
    if (engine::CurrentQuality().level != engine::QualityLevel::High) return;
    const auto controller = Self().GetComponent<VehicleController>();
    const float wheelspin = controller->Simulation().Wheelspin();
    if (trails.empty() && wheelspin > kSkidStartsAt && skidsLeft > 0) BeginTrails(*controller);

    for (const Trail& trail : trails) {
        trail.mark.Set("length", glm::distance(trail.mark.Position(), ContactPatch(trail.wheel)));
    }
    // Emptying the list ends the growth and is also what allows the next skid, since one begins
    // only while no trail is held.
    if (wheelspin < kSkidEndsAt) trails.clear();
}

void SkidMarks::BeginTrails(const VehicleController& controller)
{
    // One is spent per skid, not per mark: a skid lays two marks, or four if both axles are
    // driven.
    --skidsLeft;
    const vehicle::Settings& settings = controller.Settings();
    for (const std::string_view corner : {"FL", "FR", "RL", "RR"}) {
        const float undriven =
            corner.starts_with('F') ? vehicle::kRearWheelDrive : vehicle::kFrontWheelDrive;
        if (settings.torqueBias == undriven) continue;

        const engine::Node wheel = Self().Find(fmt::format("{}_WheelController", corner));
        // The mark becomes a sibling of the car, not its child, so it doesn't travel along when
        // the car drives on.
        const engine::Node mark = engine::Template::Load("cars/SkidMark")
                                      .With("width", settings.wheels.width)
                                      .Instantiate(Self().Parent());
        mark.SetPosition(ContactPatch(wheel));
        mark.SetRotation(controller.Node().Rotation());
        trails.push_back({wheel, mark});
    }
}

}  // namespace cars
