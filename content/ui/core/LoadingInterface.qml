import QtQuick
import Kit

// Blocks the scene while the game waits for its services.
Rectangle {
    Script.type: "LoadingInterface"

    property var sprites: ["Glyphs/cloud-sync", "Glyphs/account-remove"]

    anchors.fill: parent
    z: Theme.overlayLayer
    visible: false
    color: Theme.alpha(Theme.night, 0.9)

    Blocker {}
    Spinner {
        id: spinner
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        width: 120
        height: 120
        thickness: 5
    }
    Icon { id: iconImage; anchors.centerIn: spinner; size: 56 }
    Label {
        id: infoText
        anchors { top: spinner.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
        font.pixelSize: 22
    }
}
