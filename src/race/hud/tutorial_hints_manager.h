#pragma once

#include <vector>

#include "core/abstract_singleton.h"
#include "core/popups/hint.h"

namespace race {

class AvatarInteraction;

/// Shows the hints of the tutorial race, which are numbered like core::Hint::Type. The race stands
/// still while the hint to shift is up.
class TutorialHintsManager : public core::AbstractSingleton<TutorialHintsManager> {
public:
    void ShowHint(int index);
    void HideHint(int index);

private:
    std::vector<engine::Ref<AvatarInteraction>> tutorialHints;

    SCENE_FIELDS(tutorialHints)
};

}  // namespace race
