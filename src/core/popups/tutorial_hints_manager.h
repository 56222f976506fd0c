#pragma once

#include <vector>

#include "core/abstract_singleton.h"
#include "core/popups/hint.h"

namespace race {
class AvatarInteraction;
}

namespace core {

/// Shows the hints of the tutorial race, which are numbered like Hint::Type. The race stands
/// still while the hint to shift is up.
class TutorialHintsManager : public AbstractSingleton<TutorialHintsManager> {
public:
    void ShowHint(int index);
    void HideHint(int index);

private:
    std::vector<engine::Ref<race::AvatarInteraction>> tutorialHints;

    SCENE_FIELDS(tutorialHints)
};

}  // namespace core
