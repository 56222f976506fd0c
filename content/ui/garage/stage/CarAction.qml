import QtQuick
import Kit

// One of the small buttons that stand two to a line under a car's values.
SecondaryButton {
    width: 154
    height: Theme.touchSize
    iconSize: 20
    font.pixelSize: 18
}
