import QtQuick
import Kit

// Slowly turning rays on a soft glow, behind a prize.
Item {
    id: root

    property color color: Theme.warning

    height: width

    Picture { anchors.fill: parent; picture: "Effects/Glow"; color: root.color; opacity: 0.45 }
    Picture {
        Script.type: "Rotate"

        readonly property real axis: 12

        anchors.fill: parent
        picture: "Effects/Rays"
        color: root.color
        opacity: 0.6
    }
}
