import QtQuick
import Kit

// The row of cars along the foot of a stage; a short one stands in the middle.
// Binds as a CarButtonStrip.
Item {
    Script.type: "CarButtonStrip"

    property Component carButtonsTemplate: CarTile {}

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 164

    Plate {
        anchors { fill: parent; leftMargin: -parent.x }
        color: Theme.alpha(Theme.night, 0)
        color2: Theme.alpha(Theme.night, 0.85)
    }
    ScrollView {
        id: scrollRect
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, contentWidth)
        height: parent.height - 4
        horizontal: true
        padding: 12
    }
}
