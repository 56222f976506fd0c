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

    readonly property real iconRoom: glyph.picture ? iconSize + (text ? 8 : 0) : 0
    readonly property real textRoom: Math.max(0, Math.min(label.implicitWidth, width - iconRoom - 32))

    implicitWidth: Math.max(Theme.touchSize, iconRoom + label.implicitWidth + 2 * padding)
    implicitHeight: Theme.buttonHeight

    Plate {
        id: plateItem
        anchors.fill: parent
        slant: Math.min(height, 80) * Theme.lean
        color: "transparent"
    }
    Icon {
        id: glyph
        x: Math.round((root.width - root.iconRoom - root.textRoom) / 2)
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
