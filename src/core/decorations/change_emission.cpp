/*
 * Blends a material's glow over time, moving to the next colour index after each period.
 */
#include "core/decorations/change_emission.h"

namespace core {

REGISTER_COMPONENT(ChangeEmission);

void ChangeEmission::OnUpdate()
{
    // The blend reads colors[0] and colors[1], so shorter lists are left alone.
    if (colors.size() < 2) return;
    // Resetting here keeps the blend ratio below 1; the frame that switches leaves the glow as it
    // is.
    if (_timeElapsed >= time) {
        _timeElapsed = 0;
        _colorIndex = (_colorIndex + 1) % colors.size();
        return;
    }
    const base::Color from = colors[_colorIndex == 0 ? 1 : 0];
    const base::Color glow = base::Mix(from, colors[_colorIndex], _timeElapsed / time);
    const auto materials = meshRenderer.Get<std::vector<engine::Object>>("materials");
    materials.at(0).Set("emissiveFactor", glm::vec3(glow.r, glow.g, glow.b));
    _timeElapsed += engine::time::Delta();
}

}  // namespace core
