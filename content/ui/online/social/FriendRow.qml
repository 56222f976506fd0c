import QtQuick
import Kit
import online

// A friend in a list. Binds as a BraskFriendUI.
Item {
    id: root

    Script.type: "BraskFriendUI"

    default property alias buttons: buttonRow.data
    readonly property Item displayNameText: nameLabel
    readonly property Item notificationText: statusLabel

    width: parent ? parent.width : 600
    height: 84

    Plate {
        anchors.fill: parent
        cut: 12
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: Theme.line
    }
    Avatar { id: avatar; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
    Column {
        x: avatar.x + avatar.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: buttonRow.x - x - 16
        spacing: 2

        Heading { id: nameLabel; width: parent.width; font.pixelSize: 24 }
        Caption { id: statusLabel; width: parent.width; color: Theme.steel }
    }
    Row {
        id: buttonRow
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
}
