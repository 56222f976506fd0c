import QtQuick
import Kit

// Announces an interstitial, and keeps the player from starting anything meanwhile.
Screen {
    viewCategory: "Custom"
    viewName: "AdBrake"

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
    }
    Panel {
        anchors.centerIn: parent
        width: 460
        height: 128

        Spinner { x: 36; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56 }
        Heading { x: 120; y: 28; font.pixelSize: 34; text: qsTr("Ad break") }
        Label { x: 120; y: 74; color: Theme.softText; text: qsTr("Back on the strip in a moment") }
    }
}
