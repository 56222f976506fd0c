import QtQuick
import Kit
import core

// Switches between creating a party and joining a friend's.
View {
    Script.type: "RightBarMultiplayer"

    readonly property var buttons: [createTab, joinTab]

    viewCategory: "Multiplayer"; viewName: "RightBarMpFriends"
    x: parent.width - width - Theme.margin
    y: Theme.topBarHeight + 20
    z: 6
    width: tabs.width
    height: tabs.height
    visible: false

    TabRow {
        id: tabs

        ChoiceButton {
            id: createTab

            Script.type: "RightBarMultiplayerButton"

            property string viewName: "CreateFriendParty"

            text: qsTr("Create party"); icon: "flag-variant"
        }
        ChoiceButton {
            id: joinTab

            Script.type: "RightBarMultiplayerButton"

            property string viewName: "JoinFriendParty"

            text: qsTr("Join party"); icon: "login"
        }
    }
}
