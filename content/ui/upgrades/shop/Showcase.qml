import QtQuick
import Kit

// A picture in a lit frame, for the popups.
Plate {
    id: root

    property alias image: pictureItem
    property real margin: 10

    implicitWidth: 200
    implicitHeight: 180
    cut: 14
    color: Theme.alpha(Theme.accent, 0.03)
    color2: Theme.alpha(Theme.accent, 0.24)
    borderColor: Theme.line

    Picture { id: pictureItem; anchors { fill: parent; margins: root.margin } }
}
