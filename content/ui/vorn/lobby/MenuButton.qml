import QtQuick
import Kit

// A button of the lobby's menu: a glyph over its name.
Tappable {
    id: root

    property alias icon: glyph.name
    property alias text: caption.text
    property color tint: Theme.accentLight

    implicitWidth: 98
    implicitHeight: 86
    scale: down ? 0.95 : 1

    Plate {
        anchors.fill: parent
        cut: 10
        color: root.down ? Theme.glassBottom : Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: root.hovered && root.interactable ? Theme.steel : Theme.line
    }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: 36
        color: root.tint
    }
    Caption {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        width: root.width - 10
        horizontalAlignment: Text.AlignHCenter
    }
}
