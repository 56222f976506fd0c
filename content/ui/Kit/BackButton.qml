import QtQuick
import Kit

// Leaves a screen; Escape presses it.
IconButton {
    implicitWidth: 76
    icon: "chevron-left"
    iconSize: 36
    goesBack: true
    soundType: "ClickCancel"
}
