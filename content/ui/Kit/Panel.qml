import QtQuick
import Kit

// Dark glass with cut corners. It keeps presses from the scene behind it.
Plate {
    cut: 14
    color: Theme.glassTop
    color2: Theme.glassBottom
    borderColor: Theme.line

    Blocker {}
}
