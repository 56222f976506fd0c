import QtQuick
import Kit
import "../profile"

// A friend whom the player shares with another racer. Binds as a SharedFriendUI.
Item {
    Script.type: "SharedFriendUI"

    readonly property Item displayName: nameLabel
    readonly property Item avatar: picture

    width: parent ? parent.width : 400
    height: 64

    PlayerAvatar { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52 }
    Heading {
        id: nameLabel
        x: picture.width + 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        font.pixelSize: 20
        font.capitalization: Font.MixedCase
        elide: Text.ElideRight
    }
}
