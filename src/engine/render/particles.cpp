#include "engine/render/particles.h"

#include "engine/scene/component.h"

namespace engine {

/// Runs a `Particles` emitter on game time, and lets it rest once its last particle has died.
class ParticleClock : public Component {
    void OnUpdate() override
    {
        if (Self().As<Particles>().IsPlaying()) secondsLeft = 2 * Self().Get<float>("lifeSeconds");
        if (secondsLeft <= 0) return;
        secondsLeft -= time::Delta();
        seconds += time::Delta();
        Self().Set("seconds", seconds);
    }

    double seconds = 0;
    float secondsLeft = 0;
};

REGISTER_COMPONENT(ParticleClock);

}  // namespace engine
