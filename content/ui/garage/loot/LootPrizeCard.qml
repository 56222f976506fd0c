import QtQuick
import Kit

// One prize out of a box. Binds as a LootBoxDropInfoHolder.
Plate {
    id: root
    Script.type: "LootBoxDropInfoHolder"

    property color tint: Theme.warning

    implicitWidth: 200
    implicitHeight: 250
    cut: 16
    color: Qt.tint(Theme.glass, Theme.alpha(tint, 0.35))
    color2: Theme.glass
    borderColor: tint
    borderWidth: 2
    glowColor: Theme.alpha(tint, 0.35)
    glowSize: 24

    Picture { id: prizeImage; anchors { fill: parent; margins: 20; bottomMargin: 70 } }
    Figure {
        id: amountText
        x: 12
        y: root.height - 64
        width: root.width - 24
        font.pixelSize: 42
        horizontalAlignment: Text.AlignHCenter
    }
}
