import QtQuick
import Kit

// Another player's card: picture, name, level, experience, clan and online state, the friends in
// common, the friend action that fits, a private chat and the clan buttons.
PackagePopup {
    Script.type: "UserInfoForm"

    readonly property Item sharedFriends: shared

    closeOperation: "Close"
    title: qsTr("Racer")
    frameWidth: 760
    actions: [
        PrimaryButton { id: addToFriendBtn; width: 200; icon: "account-plus"; text: qsTr("Add friend"); onClicked: Script.call("AddToFriend") },
        SecondaryButton { id: removeFriendBtn; width: 200; icon: "account-remove"; text: qsTr("Unfriend"); onClicked: Script.call("RemoveFriend") },
        SecondaryButton { id: declineFriendBtn; width: 200; icon: "close"; text: qsTr("Decline"); onClicked: Script.call("DeclineFriend") },
        SecondaryButton { id: messageBtn; objectName: "messageButton"; width: 160; icon: "message-text"; text: qsTr("Message"); onClicked: Script.call("SendDirectMessage") },
        SecondaryButton { id: inviteToClanBtn; objectName: "inviteToClanButton"; width: 160; icon: "account-multiple-plus"; text: qsTr("Invite"); onClicked: Script.call("InviteToClan") },
        SecondaryButton { id: viewClanBtn; objectName: "viewClanButton"; width: 140; icon: "shield"; text: qsTr("Clan"); onClicked: Script.call("ShowClanInfo") }
    ]

    Row {
        width: parent.width
        spacing: 20

        Item {
            id: avatarDrawer
            Script.type: "AvatarDrawer"

            readonly property Item avatarImage: picture
            readonly property Item onlineImage: dot

            width: 112; height: 112

            Plate { anchors.fill: parent; cut: 14; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.brightLine }
            Picture { id: picture; anchors { fill: parent; margins: 6 } }
            Rectangle {
                id: dot
                x: parent.width - width + 3; y: parent.height - height + 3
                width: 20; height: 20; radius: 10
                border { width: 3; color: Theme.night }
                visible: false
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - avatarDrawer.width - parent.spacing
            spacing: 6

            Heading { id: displayName; width: parent.width; font.capitalization: Font.MixedCase }
            Label { id: notification; width: parent.width; color: text === "Online" ? Theme.good : Theme.softText; visible: text !== "" }
            Row {
                spacing: 24

                ValueRow { id: level; icon: "star"; label: qsTr("Rank"); width: 140 }
                ValueRow { id: exp; icon: "chevron-double-up"; label: qsTr("Experience"); width: 150 }
                ValueRow { id: clan; icon: "shield"; label: qsTr("Clan"); width: 220 }
            }
        }
    }
    Item {
        id: shared
        Script.type: "SharedFriendsLoader"

        readonly property Item scroller: sharedList

        width: parent.width
        height: 168

        Caption { id: sharedTitle; text: qsTr("Friends in common"); color: Theme.steel }
        ScrollView {
            id: sharedList
            Script.type: "FriendsListScroller"
            readonly property int poolCount: 8
            anchors { fill: parent; topMargin: sharedTitle.height + 8 }
            spacing: 6
            clip: true
            emptyIcon: "account-multiple"
            emptyText: qsTr("No friends in common yet.")
        }
    }
}
