import QtQuick
import Kit

// An engine's picture in a lit frame, for the engine popups.
Plate {
    property alias image: pictureItem

    implicitWidth: 200
    implicitHeight: 180
    cut: 14
    color: Theme.alpha(Theme.accent, 0.03)
    color2: Theme.alpha(Theme.accent, 0.24)
    borderColor: Theme.line

    Picture { id: pictureItem; anchors { fill: parent; margins: 10 } }
}
