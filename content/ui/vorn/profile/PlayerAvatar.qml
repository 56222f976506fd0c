import QtQuick
import Kit

// A player's picture with the online dot. Binds as an AvatarDrawer; where it is clickable, a tap
// opens the player's card.
Item {
    id: root
    Script.type: "AvatarDrawer"

    readonly property Item avatarImage: picture
    readonly property Item onlineImage: dot
    readonly property Item clickArea: tap
    property bool clickable: false

    implicitWidth: 64
    implicitHeight: 64

    Tappable {
        id: tap
        objectName: "avatarButton"
        anchors.fill: parent
        visible: root.clickable
    }
    Plate { anchors.fill: parent; cut: 10; color: tap.down ? Theme.glassBottom : Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.brightLine }
    Picture { id: picture; anchors { fill: parent; margins: 4 } }
    Rectangle {
        id: dot
        x: parent.width - width + 3; y: parent.height - height + 3
        width: 16; height: 16; radius: 8
        border { width: 3; color: Theme.night }
        visible: false
    }
}
