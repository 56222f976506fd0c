import QtQuick
import Kit

// A floating island of the lobby: key art and a name, which opens its feature's window.
Item {
    id: root
    Script.type: "LobbyIsland"

    property string window: "NONE"
    property alias text: card.text
    property alias picture: card.picture
    // Of the float, in shares of the way left each second.
    property real speed: 1
    readonly property Item button: card

    width: 230
    height: 150

    Item {
        Script.type: "IslandAnimation"

        property real speed: root.speed
        property real amount: 14

        width: root.width
        height: root.height

        Picture {
            anchors { fill: parent; margins: -60 }
            picture: "Effects/Glow"
            color: "#2FB8FF"
            opacity: 0.28
        }
        CardButton { id: card; anchors.fill: parent }
    }
}
