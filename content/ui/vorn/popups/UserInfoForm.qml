import QtQuick
import Kit

// Another player's card: picture, name, level, clan and online state, and the friend action that
// fits.
PackagePopup {
    Script.type: "UserInfoForm"

    closeOperation: "Close"
    title: qsTr("Racer")
    frameWidth: 640
    actions: [
        PrimaryButton { id: addToFriendBtn; width: 220; icon: "account-plus"; text: qsTr("Add friend"); onClicked: Script.call("AddToFriend") },
        SecondaryButton { id: removeFriendBtn; width: 220; icon: "account-remove"; text: qsTr("Remove friend"); onClicked: Script.call("RemoveFriend") },
        SecondaryButton { id: declineFriendBtn; width: 220; icon: "close"; text: qsTr("Decline"); onClicked: Script.call("DeclineFriend") },
        SecondaryButton { id: viewClanBtn; width: 180; icon: "shield"; text: qsTr("Clan"); onClicked: Script.call("ShowClanInfo") }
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
            Label { id: notification; width: parent.width; color: Theme.good; visible: text !== "" }
            Row {
                spacing: 24

                ValueRow { id: level; icon: "star"; label: qsTr("Level"); width: 150 }
                ValueRow { id: clan; icon: "shield"; label: qsTr("Clan"); width: 230 }
            }
        }
    }
}
