import QtQuick
import Kit

// A clan's crest: one icon, or a tinted background, foreground and emblem. Binds as a
// ClanAvatarDrawer.
Item {
    id: root

    Script.type: "ClanAvatarDrawer"

    readonly property Item avatarImage: simple
    readonly property Item backgroundImage: back
    readonly property Item foregroundImage: fore
    readonly property Item emblemImage: emblem
    // Whether a tap opens the clan's card.
    property bool tappable: false
    readonly property Item clickArea: tappable ? tap : null

    implicitWidth: 96
    implicitHeight: 96

    Plate {
        anchors.fill: parent
        cut: Math.round(root.width * 0.14)
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: Theme.brightLine
    }
    Picture { id: simple; anchors { fill: parent; margins: root.width * 0.1 } }
    Picture { id: back; anchors { fill: parent; margins: root.width * 0.08 } }
    Picture { id: fore; anchors { fill: parent; margins: root.width * 0.08 } }
    Picture { id: emblem; anchors { fill: parent; margins: root.width * 0.3 } }
    Tappable { id: tap; objectName: "clanCrest"; anchors.fill: parent; visible: root.tappable }
}
