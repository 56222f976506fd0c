#pragma once

#include <array>

#include "engine/render/node.h"
#include "engine/scene/component.h"

namespace cars {

class VehicleController;

/// How thickly a car's exhaust smokes at full load.
struct ExhaustSmoke {
    float sootIntensity = 0;  ///< 0 to 1.
    float maxSpeedMultiplier = 1.4f;
    float maxSizeMultiplier = 1.2f;
};

/// Shows on a car model what its simulation does: wheels, squat, brake lamps and smoke.
class CarMotion : public engine::Component {
public:
    ExhaustSmoke exhaustSmoke;

private:
    struct Wheel {
        engine::Node node;
        glm::vec3 restPosition{0};
        float radius = 0;  ///< As drawn (m).
        float spin = 0;    ///< Degrees.
        bool front = false;
    };

    void OnBound() override;
    void OnLateUpdate() override;

    void MoveWheel(Wheel& wheel) const;
    void RockBody() const;
    void ShowEffects() const;

    engine::Ref<VehicleController> controller;
    engine::Node chassis;
    float stockSpringLength = 0;  ///< m.
    std::array<Wheel, 4> wheels;
};

}  // namespace cars
