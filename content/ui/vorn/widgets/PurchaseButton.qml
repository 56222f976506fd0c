import QtQuick
import Kit

// A price on a button: the currency's icon and the amount.
PrimaryButton {
    Script.type: "BraskButton, PurchaseButton"

    implicitWidth: Math.max(150, currencyValue.implicitWidth + 90)
    implicitHeight: 58

    Row {
        anchors.centerIn: parent
        spacing: 8

        Picture { id: currencyIcon; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
        Figure { id: currencyValue; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 28 }
    }
}
