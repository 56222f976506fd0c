import QtQuick
import Kit
import core
import garage

Page {
    Script.type: "RefillScreen"

    readonly property var refillHolders: [adRow, normalRow, raceRow, premiumRow]
    readonly property Item timerNextRefill: nextRefill.timer

    // One way to fill the tank. Binds as a RefillHolder.
    component Offer: OfferCard {
        id: offer
        Script.type: "RefillHolder"

        property string action
        readonly property Item buyWithCurrencyObj: holderPrice

        width: offers.cardWidth
        height: offers.cardHeight

        Item {
            width: parent.width
            height: 44

            PriceTag { id: holderPrice; anchors.centerIn: parent; size: 32 }
            Amount {
                id: useTicketsObj
                anchors.centerIn: parent
                size: 28
                color: Theme.text
            }
            Figure {
                anchors.centerIn: parent
                visible: !holderPrice.visible && !useTicketsObj.visible
                text: qsTr("FREE")
                color: Theme.good
                font.pixelSize: 32
            }
        }
        PrimaryButton {
            id: refillButton
            width: parent.width
            soundType: "None"
            icon: offer.action ? "video" : ""
            tint: offer.action ? Theme.warning : Theme.accent
            text: offer.action || (useTicketsObj.visible ? qsTr("Use a ticket") : qsTr("Fill up"))
        }
    }

    viewCategory: "Refill"
    viewName: "RefillMain"
    z: 10
    title: qsTr("Fuel station")
    backdrop.color2: "#9FDD09"
    header: [
        View {
            viewCategory: "Refill"
            viewName: "RefillTimer"
            showPreset: "None"
            width: nextRefill.width
            height: nextRefill.height
            visible: false

            TimerStrip { id: nextRefill; label: qsTr("+10% free in") }
        },
        Strip {
            width: 340

            StatBar { id: tankBar; x: 26; y: 1; width: 288; color: "#9FDD09" }
        }
    ]

    CardRow {
        id: offers
        count: 4

        Offer {
            id: adRow
            picture: "Items/Video"; tint: Theme.steel
            title: qsTr("Top up"); subtitle: qsTr("+25% of normal fuel")
            action: qsTr("Watch an ad")
        }
        Offer {
            id: normalRow
            picture: "Fuel/Normal"; tint: "#9FDD09"
            title: qsTr("Normal fuel"); subtitle: qsTr("A full tank that refills itself")
        }
        Offer {
            id: raceRow
            picture: "Fuel/Race"; tint: Theme.bad
            title: qsTr("Race fuel"); subtitle: qsTr("A full tank and +40 hp")
        }
        Offer {
            id: premiumRow
            picture: "Fuel/Premium"; tint: Theme.info
            title: qsTr("Premium fuel"); subtitle: qsTr("A full tank and +20 hp")
        }
    }
}
