import QtQuick
import Kit

// Buys something whose price may be in both currencies.
PricedButton {
    id: root

    Script.type: "BuyButtonBoth"

    readonly property Item currencySingleImage: singleObj.iconItem
    readonly property Item singleText: singleObj

    priceWidth: bothObj.visible ? bothObj.width : singleObj.width

    Amount { id: singleObj; anchors.centerIn: root.holderImage; size: 24; color: Theme.text }
    Row {
        id: bothObj
        anchors.centerIn: root.holderImage
        visible: false
        spacing: 12

        Amount { id: coinsText; size: 24 }
        Amount { id: braskCoinsText; size: 24; premium: true }
    }
}
