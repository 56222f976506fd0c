import QtQuick
import Kit
import online

// A racer who asks to join the clan. Binds as a ClanRequestedUser.
Item {
    id: root

    Script.type: "ClanRequestedUser"

    readonly property Item displayName: nameLabel
    readonly property Item expires: expiresLabel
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
            spacing: 6
            Caption { text: qsTr("Asks until"); color: Theme.steel }
            Caption { id: expiresLabel; color: Theme.softText }
        }
    }
    Row {
        id: buttons
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        SecondaryButton { objectName: "declineRequest"; icon: "close"; text: qsTr("Turn away"); onClicked: Script.call("OnDecline") }
        PrimaryButton { objectName: "acceptRequest"; icon: "check"; text: qsTr("Let in"); onClicked: Script.call("OnAccept") }
    }
}
