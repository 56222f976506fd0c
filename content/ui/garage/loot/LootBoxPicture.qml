import QtQuick
import Kit

// A loot box. Binds as a LootBoxImages.
Item {
    id: root
    Script.type: "LootBoxImages"

    // 0 to 1: the lid flies off.
    property real opening: 0

    implicitWidth: 256
    implicitHeight: 256

    Picture { id: bottomImage; anchors.fill: parent }
    Picture {
        id: topImage
        x: root.width * 0.3 * root.opening
        y: -root.height * 0.7 * root.opening
        width: root.width
        height: root.height
        rotation: 28 * root.opening
        opacity: Math.min(1, 3 * (1 - root.opening))
    }
}
