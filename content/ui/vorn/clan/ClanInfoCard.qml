import QtQuick
import Kit

// A clan as others see it, with the button that joins it or asks to. Binds as a ClanInfoForm.
Panel {
    id: root

    Script.type: "ClanInfoForm"

    readonly property Item displayName: nameLabel
    readonly property Item members: membersLabel
    readonly property Item level: levelLabel
    readonly property Item description: descriptionLabel
    readonly property Item requestButton: requestItem
    readonly property Item joinButton: joinItem
    readonly property Item avatar: crest

    implicitWidth: 640
    implicitHeight: 260

    ClanAvatar { id: crest; x: 24; y: 24; width: 150; height: 150 }
    Column {
        x: crest.x + crest.width + 28; y: 22
        width: root.width - x - 24
        spacing: 6

        Heading { id: nameLabel; width: parent.width; font.pixelSize: 34 }
        Row {
            spacing: 28

            ValueRow { id: membersLabel; width: 150; icon: "account-multiple"; label: qsTr("Members") }
            ValueRow { id: levelLabel; width: 150; icon: "star"; label: qsTr("Level") }
        }
        Paragraph {
            id: descriptionLabel
            width: parent.width
            height: 70
            color: Theme.softText
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    PrimaryButton {
        id: joinItem
        objectName: "joinClan"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        icon: "login"
        text: qsTr("Join")
        onClicked: Script.call("JoinHandler")
    }
    PrimaryButton {
        id: requestItem
        objectName: "askToJoin"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        icon: "email-outline"
        text: qsTr("Ask to join")
        onClicked: Script.call("SendJoinRequest")
    }
}
