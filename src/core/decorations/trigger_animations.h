#pragma once

#include "core/model/view_names.h"
#include "engine/scene/component.h"

namespace core {

class PreloaderManager;

/// Receives the cues of an animation and passes each on to whom it concerns. A cue that it does not
/// list goes on to the screen around the animation.
class TriggerAnimations : public engine::Component {
public:
    void ShowView(ViewNameType nameType);
    /// The sound of a loot box that opens.
    void PlaySound();
    void FinishStartAnimation();
    void PlayAnimationSound();

private:
    ViewCategoryType categoryType = ViewCategoryType::None;
    engine::Ref<PreloaderManager> preloaderManager;  ///< Only on the logo's animation.

    OPTIONAL_SCENE_FIELDS(categoryType, preloaderManager)
    SCENE_OPERATIONS(ShowView, PlaySound, FinishStartAnimation, PlayAnimationSound)
};

}  // namespace core
