import QtQuick
import Kit

// A clan's invitation to the player. Binds as a ClanInvationResult.
Item {
    id: root

    Script.type: "ClanInvationResult"

    readonly property Item name: nameLabel
    readonly property Item expires: expiresLabel
    readonly property Item avatar: crest

    width: parent ? parent.width : 800
    height: 88

    ClanRowPlate {}
    ClanAvatar { id: crest; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; tappable: true }
    Column {
        x: crest.x + crest.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: buttons.x - x - 16

        Heading { id: nameLabel; width: parent.width; font.pixelSize: 26 }
        Row {
            spacing: 6
            Caption { text: qsTr("Until"); color: Theme.steel }
            Caption { id: expiresLabel; color: Theme.softText }
        }
    }
    Row {
        id: buttons
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        SecondaryButton { objectName: "declineInvitation"; icon: "close"; text: qsTr("Decline"); onClicked: Script.call("OnDecline") }
        PrimaryButton { objectName: "acceptInvitation"; icon: "check"; text: qsTr("Join"); onClicked: Script.call("OnAccept") }
    }
}
