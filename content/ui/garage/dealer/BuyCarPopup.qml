import QtQuick
import Kit
import core

Popup {
    Script.type: "BuyCar"

    viewName: "Buy_Car_Popup"
    title: qsTr("Buy car")
    frameWidth: 860
    cancelText: qsTr("Cancel")
    actions: BuyButton { id: buyButton; soundType: "None" }

    Row {
        spacing: 28

        Item {
            width: 440
            height: 260

            Picture { anchors.fill: parent; picture: "Effects/Glow"; fit: Picture.Stretch; color: Theme.alpha(Theme.accent, 0.45) }
            Heading { id: carNameText; width: parent.width; font.pixelSize: 32 }
            Picture { id: carImage; y: 40; width: 440; height: 220 }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 328
            spacing: Theme.gap

            Plate {
                width: parent.width
                height: 92
                cut: 12
                color: Theme.well
                borderColor: Theme.accent

                Caption { id: paidLabel; x: 20; y: 12 }
                PriceTag { id: buyPrice; readonly property Item categoryText: paidLabel; x: 20; y: 36; size: 36 }
            }
            View {
                viewCategory: "Popup"
                viewName: "VipPrice"
                width: parent.width
                height: 48
                visible: false

                Plate { anchors.fill: parent; cut: 12; color: Theme.well; borderColor: Theme.line }
                Caption { id: otherLabel; x: 20; height: parent.height }
                PriceTag {
                    id: preiumPrice

                    readonly property Item categoryText: otherLabel

                    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                    size: 22
                    opacity: 0.7
                }
            }
            SwitchButton {
                id: applyDiscount
                width: parent.width
                text: qsTr("Discount ticket: 20% off")
            }
        }
    }
}
