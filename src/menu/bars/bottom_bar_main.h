#pragma once

#include <vector>

#include "core/screens/view_componenet.h"
#include "engine/time/tween.h"

namespace core {
class ButtonBottomBarMain;
}

namespace menu {

/// The hub's five tab buttons, with a highlight that slides to the selected one.
class BottomBarMain : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    /// Opens the hub's current tab unless that is selected already.
    void Init() override;
    void Hide() override;

    void OnMainButtonClicked(int index);
    /// Moves the selection only; the swipe has changed the screens.
    void ChangeSelectedOnSwipe(int index);
    void MakeButtonsInteractable(bool interactable);

private:
    static constexpr int kNone = -1;

    void OnBound() override;

    engine::Object containerSelected;  ///< Its `place` is the index at which it stands.
    float speedSelected = 0.5f;        ///< Seconds for each move of the highlight.
    std::vector<engine::Ref<core::ButtonBottomBarMain>> buttonBottomBarMains;
    int cacheSelectedButton = kNone;
    engine::Tween highlightMove;

    SCENE_FIELDS(containerSelected, buttonBottomBarMains)
    OPTIONAL_SCENE_FIELDS(speedSelected)
};

}  // namespace menu
