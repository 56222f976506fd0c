import QtQuick
import Kit

// Buys something for a price in one currency.
PricedButton {
    id: root

    Script.type: "BuyButton"

    property alias holderPrice: tag

    priceWidth: tag.width

    PriceTag {
        id: tag

        readonly property Item holderImage: root.holderImage
        readonly property bool changeHolderImage: true

        anchors.centerIn: root.holderImage
        size: 24
        color: Theme.text
    }
}
