import QtQuick
import Kit

// Covers the windows while a backend call is awaited.
Screen {
    Script.type: "LoadingScreen"

    readonly property real animationSpeed: 400

    visible: true
    z: Theme.overlayLayer

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
    }
    Ring {
        id: circleTransform
        anchors.centerIn: parent
        width: 84; height: 84
        thickness: 7
        sweep: 300
        color: Theme.alpha(Theme.accent, 0)
        color2: Theme.accent
    }
    Caption {
        anchors { horizontalCenter: parent.horizontalCenter; top: circleTransform.bottom; topMargin: 20 }
        text: qsTr("Loading")
        color: Theme.softText
    }
}
