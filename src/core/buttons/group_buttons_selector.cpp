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
    const auto move = [this, from = PositionOf(containerSelected), button](float share) {
        const glm::vec2 position = glm::mix(from, PositionOf(button), share);
        containerSelected.Set("x", position.x);
        containerSelected.Set("y", position.y);
    };
    markerMove.Kill();
    markerMove = engine::Tween::Run(speedSelected, {this, move});
}

}  // namespace core
