/*
 * Fills and highlights the buttons for parts and for stages. The number given with the click
 * action is what the owner gets back, so it has to match the button's place in the row.
 */
#include "upgrades/parts/part_buttons.h"

namespace upgrades {

REGISTER_COMPONENT(PartButton);
REGISTER_COMPONENT(StageButton);

void PartButton::SetData(cars::PartType part, std::string_view text, int partIndex,
                         base::Callback<int> onClick)
{
    partType = part;
    buttonText.SetText(text);
    SetOnClick(partIndex, std::move(onClick));
}

void PartButton::ShowHideSelectedImage(bool selected)
{
    selectedImage.SetActive(selected);
    buttonText.SetColor(selected ? selectedColor : unSelectedColor);
}

void StageButton::SetData(std::string_view status, const ui::Sprite& stageSprite, int stage,
                          base::Callback<int> onClick)
{
    const bool filled = !stageSprite.empty();
    SetOnClick(stage, std::move(onClick));
    // A negative stage marks an empty place, which cannot be pressed.
    MakeInteractable(stage >= 0);
    statusText.SetText(filled ? status : "");
    stageImage.SetSprite(stageSprite);
    stageImage.SetActive(filled);
    // Buttons are reused from part to part, so an empty place drops a highlight left from before.
    if (!filled) MarkSelected(false);
}

void StageButton::MarkSelected(bool selected)
{
    selectedImage.SetColor(selected ? selectedColor : unselectedColor);
}

}  // namespace upgrades
