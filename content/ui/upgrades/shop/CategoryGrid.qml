import QtQuick
import Kit

// Rows of category buttons along the foot of a screen, centred on those that are shown.
Grid {
    id: root

    // Names of CarComponentType.
    property alias types: repeater.model
    property alias buttons: repeater
    readonly property real room: Math.min(parent.width - 2 * Theme.margin, 1500)

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    anchors.bottomMargin: Theme.margin
    spacing: 10

    Repeater {
        id: repeater

        CategoryButton {
            type: modelData
            width: Math.floor((root.room + root.spacing) / root.columns) - root.spacing
        }
    }
}
