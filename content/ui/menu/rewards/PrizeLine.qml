import QtQuick
import Kit

// A prize as one line of a list. Binds as a PrizeView.
Item {
    id: root

    Script.type: "PrizeView"

    property alias color: amountText.color

    implicitWidth: 250
    implicitHeight: 76

    Picture { id: rewardImage; width: root.height; height: root.height }
    Figure { id: amountText; x: root.height + 12; y: root.height / 2 - 32; width: root.width - x }
    Caption {
        id: nameText
        x: amountText.x; y: root.height / 2 + 10
        width: amountText.width
        color: Theme.softText
        font.pixelSize: 14
    }
}
