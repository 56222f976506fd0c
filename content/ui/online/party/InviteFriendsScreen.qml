import QtQuick
import Kit
import online

// The friends to whom the new party is sent.
Popup {
    Script.type: "InviteFriends"

    readonly property Item section: friendsView

    viewName: "InviteFriendsMp"
    title: qsTr("Invite a friend")
    frameWidth: 760

    Caption {
        width: parent.width
        text: qsTr("They get the party id in a private message.")
        color: Theme.softText
    }
    FriendsList {
        id: friendsView

        Script.type: "FriendsView"

        property Component rowTemplate: FriendRow {
            Script.type: "BraskFriendMp"

            PrimaryButton { id: sendButton; icon: "send"; text: qsTr("Invite") }
        }

        width: parent.width
        height: 300
        emptyIcon: "account-multiple-outline"
        emptyText: qsTr("No friends yet. Tap a racer's picture in the chat to add them.")
    }
}
