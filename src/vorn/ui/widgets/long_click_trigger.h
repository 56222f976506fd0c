#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace vorn {

/// Tells when its control has been held down long enough: once for each hold, and not at all for
/// a press released sooner.
class LongClickTrigger : public engine::Component {
public:
    base::Event<> OnLongClick;

private:
    void OnEnable() override;
    void OnDisable() override { IsDown = false; }
    void OnLateUpdate() override;

    float longClickSeconds = 0.5f;
    double LastDownTime = 0;  ///< On the engine's real clock.
    bool IsDown = false;

    OPTIONAL_SCENE_FIELDS(longClickSeconds)
};

}  // namespace vorn
