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

        anchors.horizontalCenter: parent.horizontalCenter
        width: 124; height: 124

        Plate { anchors.fill: parent; cut: 16; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.brightLine }
        Picture { id: picture; anchors { fill: parent; margins: 6 } }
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
