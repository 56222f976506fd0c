#pragma once

#include "core/buttons/brask_button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

/// A button that reports its index. Handlers given to AddListener do not run.
class BraskButtonIndexEvent : public BraskButton {
public:
    void SetOnClick(int newIndex, base::Callback<int> onClickEvent);
    void OnClick() override;

protected:
    int index = 0;

private:
    base::Callback<int> OnClickEvent;
};

/// An index button whose text shows whether it is the active one.
class BraskButtonChangeColor : public BraskButtonIndexEvent {
public:
    void ChangeTextColor(bool active);

private:
    base::Color activeColor;
    base::Color inactiveColor;

    SCENE_FIELDS(activeColor, inactiveColor)
};

/// A tab that shows the screen of its `viewName` while it is selected.
class RightBarButton : public BraskButtonIndexEvent {
public:
    void MarkSelected(bool selected);

protected:
    /// The screen is one of the online registry's.
    bool networked = false;

private:
    ui::Text buttonText;
    ui::Image buttonImage;
    base::Color selectedColor;
    base::Color unSelectedColor;

    SCENE_FIELDS(buttonText, buttonImage, selectedColor, unSelectedColor)
};

/// A tab of the friend parties, whose screens are online ones.
class RightBarMultiplayerButton : public RightBarButton {
public:
    RightBarMultiplayerButton() { networked = true; }
};

/// One choice of a race's set-up, marked by the colour and weight of its text.
class ButtonSelectRaceProperties : public BraskButtonIndexEvent {
public:
    void SetData(int newIndex, base::Callback<int> onClick);
    void ChangeTextColor(bool selected);

protected:
    ui::Text buttonText;
    ui::Image buttonImage;
    bool changeFontAndImage = true;
    std::string selectedFont;  ///< Empty keeps the layout's font.
    std::string unSelectedFont;
    base::Color selectedColor = base::kWhite;
    base::Color unSelectedColor = base::Color::Rgb(0x454545);
    base::Color unSelectedButtonImageColor = base::Color::Rgb(0x707070);

private:
    SCENE_FIELDS(buttonText)
    OPTIONAL_SCENE_FIELDS(buttonImage, changeFontAndImage, selectedFont, unSelectedFont,
                          selectedColor, unSelectedColor, unSelectedButtonImageColor)
};

/// A tab of the hub's bottom bar, and of the other rows of tabs.
class ButtonBottomBarMain : public ButtonSelectRaceProperties {
public:
    ButtonBottomBarMain();
};

}  // namespace core
