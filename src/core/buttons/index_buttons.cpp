/*
 * Gives buttons an index to report on a click, and lets the owner of a row recolour them to mark
 * the chosen one. A click only runs the callback; the marking is a separate call, so the owner has
 * to unmark the old button and mark the new one.
 */
#include "core/buttons/index_buttons.h"

#include "core/model/brask_colors.h"
#include "core/screens/ui_manager.h"

namespace core {

REGISTER_COMPONENT(BraskButtonIndexEvent);
REGISTER_COMPONENT(BraskButtonChangeColor);
REGISTER_COMPONENT(RightBarButton);
REGISTER_COMPONENT(RightBarMultiplayerButton);
REGISTER_COMPONENT(ButtonSelectRaceProperties);
REGISTER_COMPONENT(ButtonBottomBarMain);

void BraskButtonIndexEvent::SetOnClick(int newIndex, base::Callback<int> onClickEvent)
{
    index = newIndex;
    OnClickEvent = std::move(onClickEvent);
}

void BraskButtonIndexEvent::OnClick()
{
    OnClickEvent(index);
    PlayButtonSound();
}

void BraskButtonChangeColor::ChangeTextColor(bool active)
{
    Self().As<ui::Text>().SetColor(active ? activeColor : inactiveColor);
}

void RightBarButton::MarkSelected(bool selected)
{
    const base::Color color = selected ? selectedColor : unSelectedColor;
    buttonText.SetColor(color);
    buttonImage.SetColor(color);
    // Marking a tab also switches its screen, with networked passed on to the screen manager.
    selected ? Views().Show(viewName, networked) : Views().Hide(viewName, networked);
}

void ButtonSelectRaceProperties::SetData(int newIndex, base::Callback<int> onClick)
{
    SetOnClick(newIndex, std::move(onClick));
}

void ButtonSelectRaceProperties::ChangeTextColor(bool selected)
{
    buttonText.SetColor(selected ? selectedColor : unSelectedColor);
    // The text colour changes in either case. The font needs changeFontAndImage, and the image
    // colour needs both that flag and an active image object.
    if (!changeFontAndImage) return;
    buttonText.SetFont(selected ? selectedFont : unSelectedFont);
    if (!buttonImage.ActiveSelf()) return;
    buttonImage.SetColor(selected ? base::kWhite : unSelectedButtonImageColor);
}

ButtonBottomBarMain::ButtonBottomBarMain()
{
    // Replaces the inherited default of 0x454545.
    unSelectedColor = BraskColors::buttonUnSelectedColor;
}

}  // namespace core
