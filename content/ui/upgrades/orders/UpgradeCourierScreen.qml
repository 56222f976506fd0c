import QtQuick
import Kit
import core
import "../shop"

Page {
    Script.type: "UpgradeCourierScreen"

    readonly property list<Item> holderCouriers: [courier]

    viewCategory: "Upgrade"
    viewName: "UpgradeCourier"
    title: qsTr("Faster delivery")
    subtitle: qsTr("Get your parts sooner")
    z: 1

    Row {
        anchors.centerIn: parent
        spacing: Theme.margin

        Panel {
            id: courier

            Script.type: "HolderCourier"

            readonly property string type: "CourierOne"

            width: 400
            height: 470

            PosterFace {
                picture: "Couriers/" + courier.type
                title: qsTr("Express courier")
                subtitle: qsTr("Hire once, keep for good")
                text: qsTr("Every new order takes half the time, and those on their way arrive 12 hours sooner.")
            }
            Item {
                x: 20
                y: parent.height - height - 20
                width: parent.width - 40
                height: 58

                PricedButton {
                    id: buyButton
                    anchors.fill: parent
                    text: qsTr("Hire")
                    soundType: "ClickBuy"
                    holderImage.picture: "Price/Brask_Coins"
                    priceWidth: priceText.width

                    Amount {
                        id: priceText
                        anchors.centerIn: buyButton.holderImage
                        premium: true
                        size: 24
                        color: Theme.text
                    }
                }
                DoneMark { id: hiredObj; anchors.fill: parent; text: qsTr("Hired") }
            }
        }
        Panel {
            id: skipTimeButtonParent
            width: 400
            height: 470

            PosterFace {
                picture: "Items/Stopwatch"
                title: qsTr("Skip 3 hours")
                subtitle: qsTr("Free, as often as you like")
                text: qsTr("Watch a short video and this order arrives 3 hours sooner.")
                accent: Theme.info
            }
            AdButton {
                id: skipTimeButton
                x: 20
                y: parent.height - height - 20
                width: parent.width - 40
                height: 58
                text: qsTr("Watch ad")
            }
        }
    }
}
