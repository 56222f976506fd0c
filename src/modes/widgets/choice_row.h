#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace core {
class ButtonSelectRaceProperties;
}

namespace modes {

/// A row of options, such as the lengths of a race, with a marker that slides to the chosen one.
class ChoiceRow : public engine::Component {
public:
    /// Choosing the chosen option again does nothing.
    void Select(int index);
    void SelectRandom();
    void Deselect();

    /// The choice, for options in the order of an enumeration.
    template <class Enum>
    Enum Chosen() const
    {
        return static_cast<Enum>(selected);
    }

    base::Callback<> onChanged;

private:
    static constexpr int kNone = -1;

    void OnBound() override;

    std::vector<engine::Ref<core::ButtonSelectRaceProperties>> buttons;
    float speedSelected = 0.5f;  ///< The marker's slide (s).
    int selected = kNone;
    engine::Tween slide;

    SCENE_FIELDS(buttons)
    OPTIONAL_SCENE_FIELDS(speedSelected)
};

}  // namespace modes
