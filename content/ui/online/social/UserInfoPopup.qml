import QtQuick
import Kit
import online

// Another racer's card.
Popup {
    Script.type: "UserInfoPopup"

    readonly property var buttons: [addButton, removeButton, declineButton, messageButton]

    component Part: View { viewCategory: "Social"; visible: false }

    viewName: "UserInfoPopup"
    title: qsTr("Racer")
    frameWidth: 640
    actions: [
        Part { viewName: "AddFriendButton"; width: addButton.width; height: addButton.height
               PrimaryButton { id: addButton; icon: "account-plus"; text: qsTr("Add friend") } },
        Part { viewName: "DeclineFriendButton"; width: declineButton.width; height: declineButton.height
               SecondaryButton { id: declineButton; icon: "close"; text: qsTr("Decline request") } },
        Part { viewName: "RemoveFriendButton"; width: removeButton.width; height: removeButton.height
               SecondaryButton { id: removeButton; icon: "account-remove"; text: qsTr("Remove friend") } },
        PrimaryButton { id: messageButton; icon: "message-text"; text: qsTr("Message") }
    ]

    Row {
        spacing: 24

        Avatar { id: avatarDrawer; width: 128; height: 128 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 400
            spacing: 6

            Heading { id: displayNameText; width: parent.width; font.pixelSize: 34 }
            Label { id: rankText; width: parent.width; color: Theme.accentLight }
            Caption { id: notificationText; width: parent.width; color: Theme.steel }
        }
    }
}
