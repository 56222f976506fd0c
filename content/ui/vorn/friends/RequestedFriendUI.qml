import QtQuick
import Kit

// A player who asks to be a friend, with the buttons that answer. Binds as a RequestedFriendUI.
FriendUI {
    Script.type: "RequestedFriendUI"

    readonly property Item acceptButton: accept
    readonly property Item declineButton: decline

    SecondaryButton { id: decline; objectName: "declineButton"; icon: "close"; text: qsTr("Decline"); width: 170 }
    PrimaryButton { id: accept; objectName: "acceptButton"; icon: "account-check"; text: qsTr("Accept"); width: 170 }
}
