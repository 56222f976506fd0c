#include "base/random.h"
#include "engine/scene/component.h"
#include "engine/ui/animation.h"

namespace modes {

/// A marker on the map that pulses at a rate of its own.
class PointMap : public engine::Component {
private:
    void OnEnable() override { Self().As<ui::Animator>().SetSpeed(base::RandomFloat(min, max)); }

    float min = 0.25f;
    float max = 1.25f;

    OPTIONAL_SCENE_FIELDS(min, max)
};

REGISTER_COMPONENT(PointMap);

}  // namespace modes
