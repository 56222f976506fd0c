import QtQuick
import Kit
import online

// Joins a friend's party by its id.
Page {
    Script.type: "JoinFriendParty"

    readonly property Item idInputField: card.input

    viewCategory: "Multiplayer"; viewName: "JoinFriendParty"
    title: qsTr("Race with friends")
    subtitle: qsTr("No bets, just bragging rights")

    PartyCard {
        id: card

        input.objectName: "idInputField"
        icon: "login"
        heading: qsTr("Join a party")
        text: qsTr("Type the id that your friend sent you, such as Party#1234.")

        PrimaryButton {
            id: joinButton
            icon: "flag-checkered"
            text: qsTr("Join")
            width: 240
            height: 64
            soundType: "ClickRace"
        }
    }
}
