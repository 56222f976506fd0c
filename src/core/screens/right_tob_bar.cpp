/*
 * Wires a bar's buttons to their indexes and keeps at most one selected. A press unmarks the old
 * tab, marks the new one and then runs the callback given to Init. The multiplayer bar also shows
 * and hides a view of its own.
 */
#include "core/screens/right_tob_bar.h"

#include "core/buttons/index_buttons.h"
#include "core/screens/ui_view_helper.h"
#include "online/model/views.h"

namespace core {

REGISTER_COMPONENT(RightTobBar);
REGISTER_COMPONENT(RightBarSocial);
REGISTER_COMPONENT(RightBarMultiplayer);

void RightTobBar::OnEnable()
{
    if (initOnShow) InitButtons();
}

void RightTobBar::Init(base::Callback<int> customOnClick)
{
    InitButtons();
    CustomOnClick = std::move(customOnClick);
}

void RightTobBar::InitButtons()
{
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->SetOnClick(i, {this, &RightTobBar::OnButtonClicked});
    }
}

void RightTobBar::OnButtonClicked(int index)
{
    // Pressing the open tab again does nothing, so the callback runs only on a change.
    if (index == currentSelected) return;
    if (currentSelected >= 0) buttons.at(currentSelected)->MarkSelected(false);
    currentSelected = index;
    buttons.at(index)->MarkSelected(true);
    CustomOnClick(index);
}

void RightBarMultiplayer::SetData(int customPress)
{
    Init(nullptr);
    // The first tab takes the path of a real press, which keeps its mark and currentSelected in
    // step.
    if (customPress != -1) OnButtonClicked(customPress);
    UIViewHelper::ShowHideView(ViewCategoryType::Multiplayer, online::views::RightBarMpFriends,
                               true);
}

void RightBarMultiplayer::Hide()
{
    if (currentSelected >= 0) buttons.at(currentSelected)->MarkSelected(false);
    // Without this reset, the next SetData with the same tab would be taken for a repeated press
    // and mark nothing.
    currentSelected = -1;
    UIViewHelper::ShowHideView(ViewCategoryType::Multiplayer, online::views::RightBarMpFriends,
                               false);
}

}  // namespace core
