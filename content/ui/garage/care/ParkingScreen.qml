import QtQuick
import Kit
import core
import garage

Page {
    Script.type: "ParkingScreen"

    // In Duzir Eridi.
    readonly property Item buyMediumParkingButton: medium.button
    readonly property Item buyBigParkingButton: big.button
    readonly property Item mediumPriceText: medium.priceText
    readonly property Item bigPriceText: big.priceText

    // A plan of a garage: one bay for each spot, the first `taken` with a car.
    component Bays: Grid {
        id: bays

        property int spots
        property int taken
        property color tint

        anchors.centerIn: parent
        columns: spots > 5 ? 4 : 3
        spacing: 8

        Repeater {
            model: bays.spots

            Plate {
                required property int index

                width: 76
                height: 100
                cut: 10
                color: Theme.well
                color2: Theme.alpha(bays.tint, index < bays.taken ? 0.5 : 0.12)
                borderColor: Theme.alpha(bays.tint, 0.8)

                Icon {
                    anchors.centerIn: parent
                    size: 46
                    name: index < bays.taken ? "car" : "parking"
                    color: index < bays.taken ? Theme.text : Theme.alpha(bays.tint, 0.8)
                }
            }
        }
    }
    component Offer: OfferCard {
        id: offer

        property int spots
        property string bonus
        property alias bonusPicture: bonusItem.picture
        property alias button: buyItem
        property alias priceText: priceItem

        width: cards.cardWidth
        height: cards.cardHeight
        subtitle: qsTr("Room for %1 cars").arg(spots)

        Bays { parent: offer.artArea; spots: offer.spots; tint: offer.tint }
        ItemCount { id: bonusItem; width: parent.width; label: offer.bonus; text: "x3" }
        Item {
            width: parent.width
            height: 58

            PricedButton {
                id: buyItem
                width: parent.width
                priceWidth: priceItem.width
                holderImage.picture: "Price/Brask_Coins"
                soundType: "None"

                Amount { id: priceItem; anchors.centerIn: buyItem.holderImage; premium: true; size: 24; color: Theme.text }
            }
            Badge { anchors.centerIn: parent; visible: !buyItem.visible; height: 36; color: Theme.good; text: qsTr("Owned") }
        }
    }

    viewCategory: "Main"
    viewName: "Parking"
    z: 10
    title: qsTr("Garage space")

    CardRow {
        id: cards
        count: 3

        OfferCard {
            id: own

            readonly property var counts: parkingSpotsText.text.split("/").map(Number)

            width: cards.cardWidth
            height: cards.cardHeight
            tint: Theme.steel
            title: qsTr("Your garage")

            Bays { parent: own.artArea; spots: own.counts[1] || 0; taken: own.counts[0] || 0; tint: Theme.steel }
            Figure { id: parkingSpotsText; width: parent.width; font.pixelSize: 44; horizontalAlignment: Text.AlignHCenter }
            Paragraph {
                id: infoTextObj
                text: qsTr("It is full. Sell a car or move up.")
                color: Theme.warning
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
            }
            View {
                viewCategory: "Main"
                viewName: "ParkingSellCar"
                showPreset: "None"
                width: parent.width
                height: 58
                visible: false

                SecondaryButton { id: sellCarButton; anchors.fill: parent; icon: "tag"; text: qsTr("Sell a car") }
            }
        }
        Offer {
            id: medium
            spots: 5; tint: Theme.info; title: qsTr("Medium parking")
            bonus: qsTr("Normal fuel tickets"); bonusPicture: "Prizes/GasTicketsNormal"
        }
        Offer {
            id: big
            spots: 7; tint: Theme.warning; title: qsTr("Big parking")
            bonus: qsTr("Premium fuel tickets"); bonusPicture: "Prizes/GasTicketsPremium"
        }
    }
}
