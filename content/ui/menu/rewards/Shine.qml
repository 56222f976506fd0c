import QtQuick
import Kit

// Slowly turning rays on a soft glow, behind a prize.
Item {
    id: root

    property color color: Theme.warning

    height: width

    Clip { id: turn; seconds: 30; loop: true; autoPlay: true; realTime: true }
    Picture { anchors.fill: parent; picture: "Effects/Glow"; color: root.color; opacity: 0.45 }
    Picture {
        anchors.fill: parent
        picture: "Effects/Rays"
        color: root.color
        opacity: 0.6
        rotation: 360 * turn.progress
    }
}
