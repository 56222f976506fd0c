#pragma once

#include <vector>

#include "core/abstract_singleton.h"

namespace race {
class AvatarInteraction;
}

namespace core {

/// A hint that can be shown once and hidden once in the life of its scene.
class Hint : public engine::Component {
public:
    NESTED_ENUM(Type, Gas, Gear, Nos);

    Type GetHintType() const { return type; }
    void Show();
    void Hide();

private:
    Type type = Type::Gas;
    bool isShow = false;
    bool isHide = false;

    SCENE_FIELDS(type)
    SCENE_OPERATIONS(Show, Hide)
};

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
