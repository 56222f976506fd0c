import QtQuick
import Kit
import core

CharacterPopup {
    Script.type: "SellCarPopup"

    viewName: "SellCarPopup"
    cancelText: qsTr("Keep it")
    actions: BuyButton { id: sellButton; text: qsTr("Sell"); soundType: "Sell" }

    Row {
        spacing: 16

        Picture { id: carImage; width: 300; height: 150 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Caption { text: qsTr("You get") }
            PriceTag { id: holderPrice; size: 30 }
        }
    }
}
