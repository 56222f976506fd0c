import QtQuick
import Kit

// An upright card with a lit picture, a name and a line under it. Children stack at its foot.
Panel {
    id: root

    default property alias foot: footColumn.data
    property alias picture: art.picture
    property alias title: heading.text
    property alias subtitle: line.text
    property color tint: Theme.accent
    // Holds the picture; a card with another kind of art makes that a child of it.
    property alias artArea: area

    Plate {
        anchors { fill: parent; margins: 1 }
        cut: 13.5
        color: Theme.alpha(root.tint, 0.26)
        color2: Theme.alpha(root.tint, 0)
    }
    Item {
        id: area
        x: 16
        y: 16
        width: root.width - 32
        height: heading.y - 24

        Picture {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 1.1
            height: width
            picture: "Effects/Glow"
            color: Theme.alpha(root.tint, 0.5)
        }
        Picture { id: art; anchors.centerIn: parent; width: Math.min(parent.width, 220); height: Math.min(parent.height, 220) }
    }
    Heading {
        id: heading
        x: 16
        y: line.y - height
        width: root.width - 32
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        id: line
        x: 16
        y: footColumn.y - height - 14
        width: root.width - 32
        height: text ? implicitHeight : 0
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
    }
    Column { id: footColumn; x: 18; y: root.height - height - 18; width: root.width - 36; spacing: 8 }
}
