/*
 * Keeps at most one option chosen, passes clicks and random picks through the same Select, and
 * reports a new choice through onChanged.
 */
#include "modes/widgets/choice_row.h"

#include "base/random.h"
#include "core/buttons/index_buttons.h"

namespace modes {

REGISTER_COMPONENT(ChoiceRow);

void ChoiceRow::OnBound()
{
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->SetData(i, {this, &ChoiceRow::Select});
    }
}

void ChoiceRow::Select(int index)
{
    if (index == selected) return;
    // Must come before `selected` is overwritten, because it finds the old button by that index.
    Deselect();
    selected = index;
    buttons.at(index)->ChangeTextColor(true);
    slide.Kill();
    slide = engine::Tween::To(Self(), "markerPlace", static_cast<float>(index), speedSelected);
    onChanged();
}

void ChoiceRow::SelectRandom()
{
    Select(base::RandomInt(0, static_cast<int>(buttons.size())));
}

void ChoiceRow::Deselect()
{
    if (selected != kNone) buttons[selected]->ChangeTextColor(false);
    selected = kNone;
}

}  // namespace modes
