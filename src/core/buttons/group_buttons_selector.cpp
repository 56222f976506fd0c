#include "core/buttons/group_buttons_selector.h"

#include <glm/common.hpp>

#include "core/buttons/index_buttons.h"
#include "engine/ui/scroll_view.h"

namespace core {

REGISTER_COMPONENT(GroupButtonsSelector);

namespace {

glm::vec2 PositionOf(const engine::Object& item)
{
    return {item.Get<float>("x"), item.Get<float>("y")};
}

}  // namespace

void GroupButtonsSelector::SetData(base::Callback<int> newOnClick, int customButtonPressed)
{
    ResetSelectedButton();
    onClick = std::move(newOnClick);
    cacheSelectedButton = kNone;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->SetData(i, {this, &GroupButtonsSelector::OnButtonClicked});
    }
    OnButtonClicked(customButtonPressed);
}

void GroupButtonsSelector::ResetSelectedButton()
{
    if (cacheSelectedButton != kNone) buttons.at(cacheSelectedButton)->ChangeTextColor(false);
}

void GroupButtonsSelector::OnButtonClicked(int index)
{
    if (index == cacheSelectedButton) return;
    ResetSelectedButton();
    cacheSelectedButton = index;
    buttons.at(index)->ChangeTextColor(true);
    MoveMarkerTo(buttons[index]->Self());
    onClick(index);
}

void GroupButtonsSelector::MoveMarkerTo(const engine::Object& button)
{
    button.Parent().As<ui::LayoutGroup>().Rebuild();
    markerFrom = PositionOf(containerSelected);
    markerShare = 0;
    markerMove.Kill();
    markerMove =
        engine::Tween::Run(speedSelected, {this, [this](float share) { markerShare = share; }});
}

/// Every frame, because the buttons move when the window changes its shape.
void GroupButtonsSelector::OnLateUpdate()
{
    if (cacheSelectedButton == kNone) return;
    const glm::vec2 position =
        glm::mix(markerFrom, PositionOf(buttons[cacheSelectedButton]->Self()), markerShare);
    containerSelected.Set("x", position.x);
    containerSelected.Set("y", position.y);
}

}  // namespace core
