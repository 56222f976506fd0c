import QtQuick
import Kit

// A panel that stacks its children under an optional title, and is as tall as they need.
Panel {
    id: root

    default property alias content: column.data
    property string title
    property real padding: 18
    property alias spacing: column.spacing

    implicitWidth: 360
    implicitHeight: column.y + column.height + padding

    Heading {
        x: root.padding
        y: root.padding - 4
        width: column.width
        text: root.title
        font.pixelSize: 22
    }
    Column {
        id: column
        x: root.padding
        y: root.padding + (root.title ? 34 : 0)
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
