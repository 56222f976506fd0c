import QtQuick
import Kit
import "../profile"

// A friend in a list: picture, name and online state. Binds as a FriendUI; a row with buttons
// puts them in `buttons`.
Item {
    id: root

    Script.type: "FriendUI"

    default property alias buttons: buttonRow.data
    readonly property Item displayName: nameLabel
    readonly property Item notification: statusLabel
    readonly property Item avatar: picture
    readonly property Item infoButton: info

    width: parent ? parent.width : 600
    height: 84

    Plate {
        anchors.fill: parent
        cut: 12
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: Theme.line
    }
    PlayerAvatar { id: picture; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
    Column {
        x: picture.x + picture.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: buttonRow.x - x - 16
        spacing: 2

        Heading { id: nameLabel; width: parent.width; font.pixelSize: 24; font.capitalization: Font.MixedCase; elide: Text.ElideRight }
        Caption { id: statusLabel; width: parent.width; color: text === "Online" ? Theme.good : Theme.steel; visible: text !== "" }
    }
    Row {
        id: buttonRow
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        IconButton { id: info; objectName: "infoButton"; icon: "account" }
    }
}
