#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace cars {

/// A tagged box on the track, centred on its node and square to the scene's axes. A car whose nose
/// enters it gets OnTriggerEnter, however fast it goes and however thin the box is.
class TriggerVolume : public engine::Component {
public:
    /// The tag of an entered object; empty if it is no trigger volume.
    static std::string TagOf(const engine::Object& object);

    /// Notes the volumes that a car's nose entered in this physics step. Points are (x, z).
    static void Sweep(const engine::Object& car, glm::dvec2 from, glm::dvec2 to);
    /// Tells the cars of what they entered, in the order in which it happened within the step.
    static void DeliverEntries();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string tag;
    float width = 0;  ///< Along x (m).
    float depth = 0;  ///< Along z (m); 0 makes it a line across the track.

    SCENE_FIELDS(tag, width, depth)
};

}  // namespace cars
