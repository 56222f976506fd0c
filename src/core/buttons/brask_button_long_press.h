#pragma once

#include <functional>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace core {

/// Reports, once for each press, that its control has been held down.
class BraskButtonLongPress : public engine::Component {
public:
    using CandHold = std::function<bool()>;

    void SetData(base::Callback<> onLongPress) { OnLongPress = std::move(onLongPress); }

    /// When set, a press counts only if this allows it.
    CandHold candHold;

private:
    void OnEnable() override;
    void OnPointerDown();
    void OnPointerUp();
    engine::Routine WatchHold();

    float holdDuration = 0.5f;  ///< Seconds.
    bool isPointerDown = false;
    bool isLongPressed = false;
    base::DateTime pressTime;
    base::Callback<> OnLongPress;

    OPTIONAL_SCENE_FIELDS(holdDuration)
};

}  // namespace core
