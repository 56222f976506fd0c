#include "core/screens/right_tob_bar.h"

#include "core/buttons/index_buttons.h"

namespace core {

REGISTER_COMPONENT(RightTobBar);
REGISTER_COMPONENT(RightBarSocial);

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
    if (index == currentSelected) return;
    if (currentSelected >= 0) buttons.at(currentSelected)->MarkSelected(false);
    currentSelected = index;
    buttons.at(index)->MarkSelected(true);
    CustomOnClick(index);
}

}  // namespace core
