#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Stretches a background picture over the whole view when it starts, whatever the window's shape.
class SpriteFitter : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace vorn
