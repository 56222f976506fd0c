#include "core/decorations/change_emission.h"

namespace core {

REGISTER_COMPONENT(ChangeEmission);

void ChangeEmission::OnUpdate()
{
    if (colors.size() < 2) return;
    if (timeElapsed >= time) {
        timeElapsed = 0;
        colorIndex = (colorIndex + 1) % colors.size();
        return;
    }
    const base::Color from = colors[colorIndex == 0 ? 1 : 0];
    const base::Color glow = base::Mix(from, colors[colorIndex], timeElapsed / time);
    const auto materials = meshRenderer.Get<std::vector<engine::Object>>("materials");
    materials.at(0).Set("emissiveFactor", glm::vec3(glow.r, glow.g, glow.b));
    timeElapsed += engine::time::Delta();
}

}  // namespace core
