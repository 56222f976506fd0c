import QtQuick
import Kit
import "../popups"

// The package's friends window: the player's friends, the requests that wait for them and the
// friends online now, a tab and a list each. Binds as a FriendsWindow over its FriendsSections.
PackagePopup {
    id: root

    Script.type: "FriendsWindow"

    readonly property var allTabes: [friendsTab, requestedTab, onlineTab]
    readonly property var allView: [friendsView, requestedView, onlineView]

    title: qsTr("Friends")
    closeOperation: "CloseWindow"
    frameWidth: 960

    TabRow {
        id: tabs

        TabButton {
            id: friendsTab
            objectName: "friendsTab"
            Script.type: "BraskButton, BaseFriendsTab"
            property string tabTitle: "FRIENDS"
            icon: "account-multiple"
            checkable: true
            checked: true
            group: tabs
        }
        TabButton {
            id: requestedTab
            objectName: "requestedTab"
            Script.type: "BraskButton, BaseFriendsTab"
            property string tabTitle: "REQUESTED"
            icon: "account-plus"
            checkable: true
            group: tabs
        }
        TabButton {
            id: onlineTab
            objectName: "onlineTab"
            Script.type: "BraskButton, BaseFriendsTab"
            property string tabTitle: "ONLINE"
            icon: "earth"
            checkable: true
            group: tabs
        }
    }

    Item {
        width: parent.width
        height: 420

        Item {
            id: friendsView
            objectName: "friendsView"
            Script.type: "FriendsView"

            readonly property Component rowTemplate: FriendUI {}
            readonly property Item scroller: friendsList

            anchors.fill: parent
            visible: false

            ScrollView {
                id: friendsList
                Script.type: "FriendsListScroller"
                readonly property int poolCount: 12
                anchors.fill: parent
                spacing: 8
                clip: true
                emptyIcon: "account-multiple"
                emptyText: qsTr("No friends yet. Accept a racer's request and they show up here.")
            }
        }
        Item {
            id: requestedView
            objectName: "requestedView"
            Script.type: "RequestedView"

            readonly property Component rowTemplate: RequestedFriendUI {}
            readonly property Item scroller: requestedList

            anchors.fill: parent
            visible: false

            ScrollView {
                id: requestedList
                Script.type: "FriendsListScroller"
                readonly property int poolCount: 12
                anchors.fill: parent
                spacing: 8
                clip: true
                emptyIcon: "account-plus"
                emptyText: qsTr("No requests are waiting for you.")
            }
        }
        Item {
            id: onlineView
            objectName: "onlineView"
            Script.type: "OnlineFriendsView"

            readonly property Component rowTemplate: FriendUI {}
            readonly property Item scroller: onlineList

            anchors.fill: parent
            visible: false

            ScrollView {
                id: onlineList
                Script.type: "FriendsListScroller"
                readonly property int poolCount: 12
                anchors.fill: parent
                spacing: 8
                clip: true
                emptyIcon: "earth"
                emptyText: qsTr("None of your friends is online right now.")
            }
        }
    }
}
