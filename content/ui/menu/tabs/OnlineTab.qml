import QtQuick
import Kit
import menu

HubTab {
    Script.type: "MainMultiplayerScreen"

    viewName: "Main_Multiplayer"

    ModeTile {
        id: quickRaceButton
        cell: Qt.rect(0, 0, 2, 2)
        soundType: "None"
        picture: "Tiles/Online"
        text: qsTr("Quick Race"); subtitle: qsTr("Bet against a racer from anywhere in the world")

        Badge { x: 18; y: 18; height: 32; text: qsTr("Live") }
    }
    ModeTile {
        id: friendsButton
        cell: Qt.rect(2, 0, 2, 2)
        soundType: "None"
        picture: "Tiles/Friends"
        text: qsTr("Race with friends"); subtitle: qsTr("Open a party and settle it on the strip")
    }
}
