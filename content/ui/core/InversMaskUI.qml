import QtQuick
import Kit

// Darkens its parent everywhere but in `hole`.
Item {
    id: root

    property rect hole
    property color color: Theme.scrim

    anchors.fill: parent

    Rectangle { width: root.width; height: root.hole.top; color: root.color }
    Rectangle { y: root.hole.bottom; width: root.width; height: root.height - y; color: root.color }
    Rectangle { y: root.hole.top; width: root.hole.left; height: root.hole.height; color: root.color }
    Rectangle {
        x: root.hole.right
        y: root.hole.top
        width: root.width - x
        height: root.hole.height
        color: root.color
    }
}
