import QtQuick
import Kit
import core
import menu

HubTab {
    Script.type: "MainStoreScreen"

    viewName: "Main_Store"

    Title { text: qsTr("Store") }
    TabRow {
        id: topButtons
        anchors.right: parent.right

        ChoiceButton {
            Script.type: "BraskButtonChangeColor"

            text: qsTr("Loot boxes")
            icon: "package-variant-closed"
        }
    }
    ScrollView {
        id: scrollRectPage

        Script.type: "ScrollRectPageChangeListener"

        readonly property Item scrollRect: scrollRectPage
        readonly property var pages: [shelf]

        anchors { fill: parent; topMargin: 60 }
        horizontal: true
        interactive: pages.length > 1

        Row {
            id: shelf

            readonly property real cardWidth: (width - 2 * spacing) / 3

            width: scrollRectPage.width
            height: scrollRectPage.height
            spacing: Theme.gap

            StoreCard {
                width: shelf.cardWidth; height: shelf.height
                boxType: "Common"; tint: Theme.softText
                blurb: qsTr("One prize, free every day")

                PrimaryButton {
                    id: adCommonLootBoxButton
                    anchors.fill: parent
                    tint: Theme.warning

                    Row {
                        id: adFreeLootBoxObj
                        anchors.centerIn: parent
                        spacing: 8

                        Icon { name: "video"; size: 28; color: Theme.night }
                        Heading { text: qsTr("Free"); font.pixelSize: 24; color: Theme.night }
                    }
                    TimerText { id: timerFreeLootbox; anchors.centerIn: parent }
                }
            }
            StoreCard {
                width: shelf.cardWidth; height: shelf.height
                boxType: "Rare"; tint: Theme.info
                blurb: qsTr("Two prizes")

                BuyButton { id: rareLootBoxBuyButton; anchors.fill: parent; soundType: "None" }
            }
            StoreCard {
                width: shelf.cardWidth; height: shelf.height
                boxType: "Legendary"; tint: Theme.warning
                blurb: qsTr("Three prizes, the best odds")

                BuyButton { id: legendaryLootBoxBuyButton; anchors.fill: parent; soundType: "None" }
            }
        }
    }
}
