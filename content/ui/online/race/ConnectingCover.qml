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
        color: Theme.alpha(Theme.night, 0.9)

        Blocker {}
    }
    Strip {
        anchors.centerIn: parent
        width: heading.width + 150
        height: 84
        edgeColor: Theme.accent
        edgeWidth: 8

        Spinner { id: spinner; x: 40; y: 18; width: 48; height: 48; thickness: 4 }
        Icon { anchors.centerIn: spinner; name: "earth"; size: 24; color: Theme.accentLight }
        Heading {
            id: heading
            x: 108
            height: parent.height
            text: qsTr("Connecting to the server")
            font.pixelSize: 32
        }
    }
}
