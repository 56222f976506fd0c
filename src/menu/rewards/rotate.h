#pragma once

#include "engine/scene/component.h"

namespace menu {

/// Spins its item at a steady rate.
class Rotate : public engine::Component {
private:
    void OnLateUpdate() override;

    float axis = 0;  ///< Degrees for each second, about the one axis that a flat item has.

    SCENE_FIELDS(axis)
};

}  // namespace menu
