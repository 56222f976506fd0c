/*
 * Builds a row of car buttons from a template and tracks the marked one by its index. Indices
 * follow the order of the Add calls and stay valid until Clear.
 */
#include "garage/stage/car_button_strip.h"

namespace garage {

REGISTER_COMPONENT(CarButtonStrip);

void CarButtonStrip::Clear()
{
    for (const auto& button : carButtonsList)
        button->Self().Destroy();
    carButtonsList.clear();
    // An old index would make the next MarkSelected look for a button that is gone.
    selectedButton = kNone;
}

core::CarButtons& CarButtonStrip::Add(const std::string& carName, const std::string& note,
                                      const ui::Sprite& noteSprite)
{
    return *carButtonsList.emplace_back(carButtonsTemplate.With("carName", carName)
                                            .With("note", note)
                                            .With("notePicture", noteSprite)
                                            .Instantiate<core::CarButtons>(scrollRect.Content()));
}

void CarButtonStrip::SetNote(int index, const std::string& note)
{
    carButtonsList.at(index)->Self().Set("note", note);
}

void CarButtonStrip::MarkSelected(int index)
{
    if (selectedButton != kNone) carButtonsList.at(selectedButton)->MarkSelected(false);
    selectedButton = index;
    carButtonsList.at(index)->MarkSelected(true);
}

// Needs a selection: with kNone, `at` throws. The layout is rebuilt first, so that centring uses
// the positions of buttons that have just been added.
void CarButtonStrip::ScrollToSelected() const
{
    scrollRect.Content().As<ui::LayoutGroup>().Rebuild();
    scrollRect.CenterOn(carButtonsList.at(selectedButton)->Self());
}

}  // namespace garage
