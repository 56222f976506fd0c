import QtQuick
import Kit

// An icon and a text in the middle of a plate. The plate is clear until a style colours it.
Tappable {
    id: root

    property alias text: label.text
    property alias textColor: label.color
    property alias font: label.font
    property alias icon: glyph.name
    property alias iconSize: glyph.size
    property alias plate: plateItem
    property alias textItem: label
    property alias iconItem: glyph
    property real padding: 30
    // Kept free at the right, for children.
    property real trailingRoom: 0

    readonly property real iconRoom: glyph.picture ? iconSize + (text ? 8 : 0) : 0
    readonly property real labelWidth: iconRoom + label.implicitWidth
    readonly property real textRoom: Math.max(0, Math.min(labelWidth, width - trailingRoom - 32) - iconRoom)

    implicitWidth: Math.max(Theme.touchSize, labelWidth + trailingRoom + 2 * padding)
    implicitHeight: Theme.buttonHeight

    Plate {
        id: plateItem
        anchors.fill: parent
        slant: Math.min(height, 80) * Theme.lean
        color: "transparent"
    }
    Icon {
        id: glyph
        x: Math.round((root.width - root.trailingRoom - root.iconRoom - root.textRoom) / 2)
        y: Math.round((root.height - height) / 2)
        color: label.color
    }
    Heading {
        id: label
        x: glyph.x + root.iconRoom
        height: root.height
        font.pixelSize: 22
        transformOrigin: Item.Left
        scale: implicitWidth > 0 ? root.textRoom / implicitWidth : 1
    }
}
