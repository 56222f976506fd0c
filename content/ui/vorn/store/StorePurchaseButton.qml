import QtQuick
import Kit

// A price on a button, with the store's discount beside it when there is one.
PrimaryButton {
    id: root
    Script.type: "BraskButton, StorePurchaseButton"
    objectName: "price"

    // "MiddleCenter", or "MiddleRight" to leave room for the discount at the left.
    property string contentAlignment: "MiddleCenter"
    readonly property Item discountLabel: discountObject.textItem

    implicitWidth: Math.max(140, price.width + (discountObject.visible ? discountObject.width + 10 : 0) + 48)
    implicitHeight: 58

    Badge {
        id: discountObject
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        height: 26
        color: Theme.warning
        visible: false
    }
    Row {
        id: price
        x: root.contentAlignment === "MiddleRight" ? root.width - width - 20 : (root.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Picture { id: currencyIcon; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
        Figure { id: currencyValue; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 28 }
    }
}
