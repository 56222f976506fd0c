import QtQuick
import Kit

// One of a few options of a race. With another Script.type it also serves as a
// ButtonBottomBarMain, a RightBarButton or a BraskButtonChangeColor.
TabButton {
    Script.type: "ButtonSelectRaceProperties"

    readonly property Item buttonText: textItem
    readonly property Item buttonImage: iconItem
    property color selectedColor: Theme.text
    property color unSelectedColor: Theme.steel
    property color unSelectedButtonImageColor: Theme.steel
    property color activeColor: selectedColor
    property color inactiveColor: unSelectedColor

    // Code marks the choice by the colour of its text.
    selected: Qt.colorEqual(textColor, selectedColor)
    textColor: unSelectedColor
}
