import QtQuick
import Kit

// A price in either currency. Binds as a HolderPrice.
Amount {
    Script.type: "HolderPrice"

    readonly property Item priceText: textItem
    readonly property Item currencyImage: iconItem
}
