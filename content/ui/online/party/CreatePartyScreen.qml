import QtQuick
import Kit
import online

// Names a new party; the friend joins by that name.
Page {
    Script.type: "CreateFriendParty"

    readonly property Item idInputField: card.input

    viewCategory: "Multiplayer"; viewName: "CreateFriendParty"
    title: qsTr("Race with friends")
    subtitle: qsTr("No bets, just bragging rights")

    PartyCard {
        id: card

        input.objectName: "idInputField"
        icon: "flag-checkered"
        heading: qsTr("Your party")
        text: qsTr("Keep this id or type your own. Your friend joins with it.")

        SecondaryButton { id: createButton; icon: "plus"; text: qsTr("Create"); height: 64 }
        PrimaryButton {
            id: createAndInviteButton
            icon: "account-multiple-plus"
            text: qsTr("Create and invite")
            height: 64
        }
    }
}
