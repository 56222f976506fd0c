import QtQuick
import Kit
import core
import garage

Page {
    Script.type: "RepairCarScreen"

    readonly property var holders: [engineRow, gearboxRow, tiresRow]

    // One component that wears. Binds as a RepairCarHolder.
    component Repair: OfferCard {
        Script.type: "RepairCarHolder"

        property string damageType
        property int adValue

        width: rows.cardWidth
        height: rows.cardHeight
        picture: "Components/" + damageType
        tint: sliderImage.color

        Item {
            width: parent.width
            height: 72

            Figure { id: percentageText; font.pixelSize: 36 }
            Figure { id: currentDamageText; anchors.right: parent.right; y: 14; color: Theme.steel; font.pixelSize: 20 }
            ProgressBar {
                id: sliderImage
                y: 46
                width: parent.width
                height: 14

                Behavior on fill { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            }
        }
        Item {
            width: parent.width
            height: 116

            PricedButton {
                id: repairButton
                width: parent.width
                text: qsTr("Repair")
                priceWidth: priceText.width
                soundType: "None"

                Amount { id: priceText; anchors.centerIn: repairButton.holderImage; size: 24; color: Theme.text }
            }
            PrimaryButton {
                id: repairWithticketsButton
                width: parent.width
                height: 58
                icon: "ticket"
                text: qsTr("Use a ticket")
                soundType: "ClickInstall"
            }
            SecondaryButton {
                id: repairWithAdButton
                y: 66
                width: parent.width
                height: 50
                icon: "video"
                text: qsTr("+%1 for an ad").arg(adValue)
            }
            EmptyState {
                visible: !repairWithAdButton.visible
                icon: "check-circle"
                text: qsTr("In perfect condition")
            }
        }
    }

    viewCategory: "Main"
    viewName: "CarDamage"
    z: 10
    title: qsTr("Repair shop")
    backdrop.color2: Theme.info
    header: ItemCount { id: ticketsText; label: qsTr("Repair tickets"); picture: "Prizes/RepairCarTickets" }

    CardRow {
        id: rows
        count: 3

        Repair { id: engineRow; damageType: "Engine"; title: qsTr("Engine"); adValue: 100 }
        Repair { id: gearboxRow; damageType: "Gearbox"; title: qsTr("Gearbox"); adValue: 40 }
        Repair { id: tiresRow; damageType: "Tires"; title: qsTr("Tires"); adValue: 40 }
    }
}
