import QtQuick
import Kit

// A prize on a card: picture, amount and name. Binds as a PrizeView.
Plate {
    id: root

    Script.type: "PrizeView"

    property color tint: Theme.steel
    property alias rewardImage: art
    property alias amountText: amount
    property alias nameText: name

    implicitWidth: 190
    implicitHeight: 220
    cut: 14
    color: Qt.tint(Theme.raisedTop, Theme.alpha(tint, 0.25))
    color2: Theme.glassBottom
    borderColor: Theme.alpha(tint, 0.7)

    Picture { anchors { fill: art; margins: -10 } picture: "Effects/Glow"; color: root.tint; opacity: 0.5 }
    Picture { id: art; x: 16; y: 14; width: root.width - 32; height: root.height - 92 }
    Figure {
        id: amount
        x: 10; y: root.height - 76
        width: root.width - 20
        height: 42
        horizontalAlignment: Text.AlignHCenter
    }
    Caption {
        id: name
        x: 6; y: root.height - 32
        width: root.width - 12
        color: Theme.softText
        font.pixelSize: 14
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        horizontalAlignment: Text.AlignHCenter
    }
}
