import QtQuick
import Kit

// The quiet "i" that explains a card or a row.
Button {
    width: Theme.touchSize
    height: Theme.touchSize
    icon: "information-outline"
    iconSize: 26
    textColor: hovered ? Theme.text : Theme.softText
}
