import QtQuick
import Kit
import core
import "../shop"

Popup {
    Script.type: "OrderPartPopup"

    property alias componentImage: showcase.image

    viewName: "OrderPartPopup"
    frameWidth: 680
    actions: [
        SecondaryButton { id: upgradeCourierButton; text: qsTr("Couriers"); icon: "truck-delivery" },
        PrimaryButton { id: orderButton; text: qsTr("Order"); soundType: "None" }
    ]

    Row {
        spacing: 28

        Showcase { id: showcase }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 388
            spacing: 4

            Caption { text: qsTr("Delivery time") }
            Figure { id: timerText; bottomPadding: 14 }
            Caption { text: qsTr("Price") }
            PriceTag { id: holderPrice; size: 34 }
        }
    }
}
