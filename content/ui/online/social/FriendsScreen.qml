import QtQuick
import Kit
import core
import online

// The player's friends, their requests and who of them is online.
Page {
    Script.type: "FriendsScreen"

    readonly property var views: [friendsView, requestsView, onlineView]
    readonly property var topButtons: [friendsTab, requestsTab, onlineTab]

    component Tab: ChoiceButton {
        Script.type: "BraskButtonChangeColor"

        activeColor: Theme.text
        inactiveColor: Theme.steel
    }

    viewCategory: "Social"; viewName: "Friends"
    title: qsTr("Friends")
    subtitle: qsTr("Race them, message them, see who is online")

    TabRow {
        id: tabs

        Tab { id: friendsTab; text: qsTr("Friends"); icon: "account-multiple" }
        Tab { id: requestsTab; text: qsTr("Requests"); icon: "account-multiple-plus" }
        Tab { id: onlineTab; text: qsTr("Online"); icon: "access-point" }
    }
    Row {
        anchors.right: parent.right
        spacing: Theme.gap

        Input { id: userIDInputfield; width: 380; icon: "account-search" }
        PrimaryButton { id: adFriendButton; icon: "account-plus"; text: qsTr("Add") }
    }
    Item {
        anchors { fill: parent; topMargin: tabs.height + 20 }

        FriendsList {
            id: friendsView

            Script.type: "FriendsView"

            property Component rowTemplate: FriendRow {
                SecondaryButton { id: infoButton; icon: "account-card-details"; text: qsTr("Profile") }
            }

            anchors.fill: parent
            emptyIcon: "account-multiple-outline"
            emptyText: qsTr("No friends yet. Tap a racer's picture in the chat to add them.")
        }
        FriendsList {
            id: requestsView

            Script.type: "RequestedView"

            property Component rowTemplate: FriendRow {
                Script.type: "BraskRequestFriend"

                SecondaryButton { id: declineButton; icon: "close"; text: qsTr("Decline") }
                PrimaryButton { id: accpetButton; icon: "check"; text: qsTr("Accept") }
            }

            anchors.fill: parent
            emptyIcon: "account-alert"
            emptyText: qsTr("No requests waiting for you.")
        }
        FriendsList {
            id: onlineView

            Script.type: "OnlineFriendsView"

            property Component rowTemplate: FriendRow {
                SecondaryButton { id: infoButton; icon: "account-card-details"; text: qsTr("Profile") }
            }

            anchors.fill: parent
            emptyIcon: "account-off"
            emptyText: qsTr("None of your friends is online now.")
        }
    }
}
