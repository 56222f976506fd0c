import QtQuick
import Kit

// A tappable panel. Fill it with children, or give it key art, a title and a subtitle.
Tappable {
    id: root

    property bool selected: checked
    property alias picture: art.picture
    property alias text: heading.text
    property alias subtitle: caption.text
    property alias plate: plateItem
    property alias pictureItem: art
    property alias textItem: heading
    property alias selectedObj: marker

    implicitWidth: 240
    implicitHeight: 160
    scale: down ? 0.98 : 1

    Plate {
        id: plateItem
        anchors.fill: parent
        cut: 14
        color: root.down ? Theme.glassBottom : Theme.raisedBottom
        color2: Theme.glassBottom
        borderColor: root.hovered && root.interactable ? Theme.steel : Theme.line
    }
    Picture { id: art; anchors { fill: parent; margins: 1 } fit: Picture.Cover; cut: 13.5 }
    Heading {
        id: heading
        x: 16
        y: root.height - height - (caption.text ? 30 : 12)
        width: root.width - 32
        font.pixelSize: 26
    }
    Caption { id: caption; x: 16; y: root.height - 30; width: root.width - 32; color: Theme.softText }
    Plate {
        id: marker
        anchors.fill: parent
        z: 1
        visible: root.selected
        cut: 14
        color: "transparent"
        borderColor: Theme.accent
        borderWidth: 2.5
        glowColor: Theme.alpha(Theme.accent, 0.35)
        glowSize: 10
    }
}
