import QtQuick
import Kit

// The quiet "i" in the corner of a card.
Button {
    width: Theme.touchSize
    height: Theme.touchSize
    icon: "information-outline"
    iconSize: 22
    textColor: hovered ? Theme.text : Theme.steel
}
