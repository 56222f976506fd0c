import QtQuick
import Kit
import online

// A member of the clan with their role. Binds as a ClanMemberUI.
Item {
    id: root

    Script.type: "ClanMemberUI"

    readonly property Item displayName: nameLabel
    readonly property Item clanRole: roleLabel
    readonly property Item level: levelLabel
    readonly property Item kickBtn: kickItem
    readonly property Item changeRoleBtn: roleItem
    readonly property Item avatar: picture

    width: parent ? parent.width : 800
    height: 88

    ClanRowPlate {}
    Avatar { id: picture; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64 }
    Column {
        x: picture.x + picture.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: buttons.x - x - 16

        Heading { id: nameLabel; width: parent.width; font.pixelSize: 26 }
        Row {
            spacing: 14
            Badge { id: roleLabel; color: Theme.accent }
            Caption { id: levelLabel; anchors.verticalCenter: parent.verticalCenter; color: Theme.softText }
        }
    }
    Row {
        id: buttons
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        SecondaryButton { id: roleItem; objectName: "changeRole"; icon: "account-convert"; text: qsTr("Role"); onClicked: Script.call("ChangeRoleHandler") }
        SecondaryButton {
            id: kickItem
            objectName: "kickMember"
            icon: "account-remove"
            text: qsTr("Remove")
            textColor: Theme.bad
            onClicked: Script.call("KickHandler")
        }
    }
}
