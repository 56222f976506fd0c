#pragma once

#include "engine/scene/component.h"

namespace race {

/// Keeps each rival's card on the side of the picture where that rival's car stands. A shot from in
/// front of the cars shows the player's car on the right of the rival's, a shot from behind on the
/// left, and the intro cuts between the two while the cards are up.
class RivalSides : public engine::Component {
private:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    /// After the cameras have been placed for the frame.
    int Order() const override { return 1001; }

    void Follow();

    bool playerOnRight = false;
};

}  // namespace race
