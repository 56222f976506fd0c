import QtQuick
import Kit
import "../ui/vorn/lobby"
import "../ui/vorn/battle_pass"

// The backend package's own lobby, reached by signing in on VornSignIn. Its menu, the player's
// corner and the balances are windows over the scene; the islands open a feature each, and show
// only where the content has that feature's window.
Item {
    id: root
    Script.type: "LobbyContext"

    property string loginScene: "VornSignIn"

    anchors.fill: parent

    Backdrop { color2: "#2FB8FF" }
    Picture {
        anchors.fill: parent
        picture: "Tiles/Online"
        fit: Picture.Cover
        opacity: 0.14
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.4; color: "#000B0E14" }
            GradientStop { position: 1; color: "#E60B0E14" }
        }
    }

    Item {
        id: islands
        anchors { fill: parent; topMargin: 130; bottomMargin: 150 }

        LobbyIsland { x: parent.width * 0.07; y: parent.height * 0.10; window: "SHOP"; text: qsTr("Store"); picture: "Tiles/Showroom"; speed: 0.9 }
        LobbyIsland { x: parent.width * 0.30; y: parent.height * 0.42; window: "FRIENDS"; text: qsTr("Friends"); picture: "Tiles/Friends"; speed: 1.1 }
        LobbyIsland { x: parent.width * 0.52; y: parent.height * 0.06; window: "MATCHMAKING"; text: qsTr("Matchmaking"); picture: "Tiles/QuickRace"; speed: 0.8 }
        LobbyIsland { x: parent.width * 0.76; y: parent.height * 0.52; window: "CLAN"; text: qsTr("Clan"); picture: "Tiles/Championship"; speed: 1.0 }
        LobbyIsland { x: parent.width * 0.10; y: parent.height * 0.58; window: "FORGE"; text: qsTr("Forge"); picture: "Tiles/Upgrade"; speed: 0.7 }
        LobbyIsland { x: parent.width * 0.54; y: parent.height * 0.62; window: "EVENTS"; text: qsTr("Events"); picture: "Tiles/SpecialEvents"; speed: 1.2 }
    }

    BattlePassFrames {
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 96 }
    }
}
