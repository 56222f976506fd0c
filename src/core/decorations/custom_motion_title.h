#pragma once

#include "engine/scene/component.h"
#include "engine/ui/animation.h"

namespace core {

/// A banner that comes in, stays for a while, goes out and switches itself off.
class CustomMotionTitle : public engine::Component {
public:
    void Play();
    void PlayIn();
    void PlayOut();

private:
    bool IsFinished() const;
    engine::Routine SwitchOffWhenFinished();

    ui::Animator animator;
    float animationSpeed = 1;
    float showFor = 2.5f;  ///< Seconds from the start of "In" to the start of "Out".

    SCENE_FIELDS(animator)
    OPTIONAL_SCENE_FIELDS(animationSpeed, showFor)
};

}  // namespace core
