import QtQuick
import Kit

// One chat message with what may be done to it: the sender's card, edit, delete and ban.
PackagePopup {
    Script.type: "MessagePopup"

    closeOperation: "ClosePopup"
    title: qsTr("Message")
    frameWidth: 660
    actions: [
        SecondaryButton { id: viewProfileButton; width: 180; icon: "account"; text: qsTr("Profile"); onClicked: Script.call("ViewProfile") },
        SecondaryButton { id: editButton; width: 180; icon: "pencil"; text: qsTr("Edit"); onClicked: Script.call("EditRequest") },
        PrimaryButton { id: saveButton; width: 180; icon: "check"; text: qsTr("Save"); onClicked: Script.call("SaveRequest") },
        SecondaryButton { id: deleteButton; width: 180; icon: "delete"; text: qsTr("Delete"); onClicked: Script.call("DeleteRequest") },
        SecondaryButton { id: banButton; width: 180; icon: "block-helper"; text: qsTr("Ban"); onClicked: Script.call("BanRequest") },
        PrimaryButton { id: confirmBanButton; width: 180; tint: Theme.bad; icon: "block-helper"; text: qsTr("Ban"); onClicked: Script.call("ConfirmBan") }
    ]

    Row {
        width: parent.width
        spacing: 16

        Item {
            id: avatar
            Script.type: "AvatarDrawer"

            readonly property Item avatarImage: picture

            width: 72; height: 72

            Plate { anchors.fill: parent; cut: 10; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.brightLine }
            Picture { id: picture; anchors { fill: parent; margins: 4 } }
        }
        Heading {
            id: displayName
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - avatar.width - parent.spacing
            font.capitalization: Font.MixedCase
        }
    }
    Paragraph {
        id: messageContent
        width: parent.width
        color: Theme.softText
    }
    Input {
        id: editField
        width: parent.width
        icon: "pencil"
        maximumLength: 200
        visible: false
        onAccepted: Script.call("SaveRequest")
    }
    Column {
        id: banPanel
        width: parent.width
        spacing: 12
        visible: false

        Row {
            spacing: 12

            Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Hours") }
            Input { id: hoursField; width: 140; icon: "timer"; maximumLength: 4 }
        }
        Input { id: reasonField; width: parent.width; icon: "gavel"; maximumLength: 120; placeholder: qsTr("Reason") }
    }
}
