import QtQuick
import Kit

// A line of a table: an optional icon, a name and, at the right, its value. Binds as a ui::Text.
Item {
    id: root

    property alias icon: glyph.name
    property alias label: name.text
    property alias text: figure.text
    property alias textFormat: figure.textFormat
    property alias color: figure.color
    property alias iconItem: glyph
    property alias labelItem: name
    property alias textItem: figure

    width: parent ? parent.width : 0
    implicitHeight: 38

    Icon { id: glyph; y: (root.height - height) / 2; size: 22; color: Theme.steel }
    Label {
        id: name
        x: glyph.picture ? 32 : 0
        width: root.width - x - figure.width - 8
        height: root.height
        color: Theme.softText
        font.pixelSize: 16
    }
    Figure { id: figure; anchors.right: parent.right; height: root.height; font.pixelSize: 22 }
    Divider { y: root.height - 1 }
}
