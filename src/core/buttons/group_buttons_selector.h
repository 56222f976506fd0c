#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace core {

class ButtonBottomBarMain;

/// A row of tabs with a marker that slides to the selected one.
class GroupButtonsSelector : public engine::Component {
public:
    /// Selects `customButtonPressed` as a click would; -1 selects nothing.
    void SetData(base::Callback<int> newOnClick, int customButtonPressed);
    /// Shows the selected button as unselected; it still counts as the selection.
    void ResetSelectedButton();

private:
    static constexpr int kNone = -1;

    void OnButtonClicked(int index);
    void OnLateUpdate() override;
    void MoveMarkerTo(const engine::Object& button);

    engine::Object containerSelected;
    float speedSelected = 0.5f;  ///< Seconds for each move of the marker.
    std::vector<engine::Ref<ButtonBottomBarMain>> buttons;
    base::Callback<int> onClick;
    int cacheSelectedButton = kNone;
    engine::Tween markerMove;
    glm::vec2 markerFrom{};
    float markerShare = 0;  ///< Of the way from there to the selected button.

    SCENE_FIELDS(containerSelected, buttons)
    OPTIONAL_SCENE_FIELDS(speedSelected)
};

}  // namespace core
