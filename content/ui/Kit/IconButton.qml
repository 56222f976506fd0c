import QtQuick
import Kit

// A small button that shows only its `icon`.
SecondaryButton {
    implicitWidth: 62
    implicitHeight: Theme.touchSize
    iconSize: 26
}
