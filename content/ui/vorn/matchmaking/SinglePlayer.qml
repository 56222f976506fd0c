import QtQuick
import Kit

// One player of a match preview: picture and name.
Item {
    Script.type: "MatchmakingPreviewPlayer"

    width: 180; height: 176

    Item {
        id: avatar
        Script.type: "AvatarDrawer"

        readonly property Item avatarImage: picture
        readonly property Item clickArea: tap

        anchors.horizontalCenter: parent.horizontalCenter
        width: 124; height: 124

        // A tap opens the player's card.
        Tappable {
            id: tap
            objectName: "playerAvatar"
            anchors.fill: parent

            Plate { anchors.fill: parent; cut: 16; color: tap.down ? Theme.glassBottom : Theme.raisedTop; color2: Theme.raisedBottom; borderColor: tap.hovered ? Theme.steel : Theme.brightLine }
            Picture { id: picture; anchors { fill: parent; margins: 6 } }
        }
    }
    Label {
        id: displayName
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width
        height: 40
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.displayFont
        font.pixelSize: 22
        font.weight: Font.Bold
    }
}
