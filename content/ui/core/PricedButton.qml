import QtQuick
import Kit

// What the two buy buttons share: a primary button with its text at the left of a price well.
PrimaryButton {
    id: root

    property real priceWidth: 0
    property alias holderImage: well

    implicitWidth: labelWidth + well.width + 12 + (text ? 40 : 0)
    implicitHeight: 58
    trailingRoom: well.width + 6
    text: qsTr("Buy")

    Picture {
        id: well
        x: root.width - width - 7
        y: 6
        width: Math.ceil(Math.max(110, root.priceWidth + 34) / 10) * 10
        height: root.height - 12
        fit: Picture.Stretch
        picture: "Price/Coins"
    }
}
