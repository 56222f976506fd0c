import QtQuick
import Kit

// Blocks the screen while a form waits for the server.
Rectangle {
    anchors.fill: parent
    visible: false
    color: Theme.scrim

    Blocker {}
    Spinner { anchors.centerIn: parent; width: 96; height: 96; thickness: 5 }
}
