import QtQuick
import Kit

// A countdown whose figure is backed, so that it reads against any scenery.
Countdown {
    id: root

    property alias backing: backing

    Rectangle {
        id: backing
        x: (root.width - width) / 2
        y: 82
        z: -1
        width: root.remaining > 0 ? height : 270
        height: 146
        radius: height / 2
        visible: root.counting
        color: "#F00B0E14"
    }
}
