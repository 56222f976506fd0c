import QtQuick
import Kit

// The face of a tall card: a lit picture over a name and a few words. The foot is left free.
Item {
    id: root

    property alias picture: pictureItem.picture
    property alias title: heading.text
    property alias subtitle: caption.text
    property alias text: paragraph.text
    property color accent: Theme.accent

    anchors.fill: parent

    Plate {
        id: light
        x: 1; y: 1
        width: parent.width - 2
        height: 224
        cut: 13.5
        color: Theme.alpha(root.accent, 0.02)
        color2: Theme.alpha(root.accent, 0.3)

        Picture { id: pictureItem; anchors { fill: parent; topMargin: 12 } }
        Plate { y: parent.height; width: parent.width - parent.cut; height: 2; color: root.accent }
    }
    Column {
        x: 20
        y: light.height + 16
        width: parent.width - 40
        spacing: 2

        Heading { id: heading; width: parent.width }
        Caption { id: caption; width: parent.width; color: root.accent; bottomPadding: 6 }
        Paragraph { id: paragraph; font.pixelSize: 16 }
    }
}
