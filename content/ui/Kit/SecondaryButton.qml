import QtQuick
import Kit

// Any action but the main one.
Button {
    plate.color: down ? Theme.glassBottom : Theme.raisedTop
    plate.color2: Theme.raisedBottom
    plate.borderColor: down ? Theme.accent : hovered && interactable ? Theme.steel : Theme.brightLine
}
