import QtQuick
import Kit

// Lies over the online tab until the room service has answered. The bars stay in reach.
Screen {
    viewCategory: "Multiplayer"
    viewName: "ConnectToServer"
    showPreset: "Fade/Slow"
    hidePreset: "Fade/Simple"

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.88)

        Blocker {}
    }
    Spinner {
        id: spinner
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: 120
        height: 120
        thickness: 5
    }
    Icon { anchors.centerIn: spinner; name: "earth"; size: 56 }
    Label {
        anchors { top: spinner.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
        text: qsTr("Connecting to the server...")
        font.pixelSize: 22
    }
}
