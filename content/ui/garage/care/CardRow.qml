import QtQuick
import Kit

// A line of `count` cards of one size in the middle of its parent.
Row {
    property int count: 1
    readonly property real cardWidth: (Math.min(parent.width, 1500) + spacing) / count - spacing
    readonly property real cardHeight: Math.min(parent.height, 620)

    anchors.centerIn: parent
    spacing: 16
}
