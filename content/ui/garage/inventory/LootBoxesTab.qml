import QtQuick
import Kit
import garage

Screen {
    Script.type: "InventoryLootBoxScreen"

    viewCategory: "Inventory"
    viewName: "InventoryLootBox"

    CardRow {
        id: cards
        count: inventoryLootBoxes.count

        Repeater {
            id: inventoryLootBoxes
            model: ["Common", "Uncommon", "Rare", "Legendary"]

            OfferCard {
                id: card
                Script.type: "InventoryLootBoxHolder"

                required property string modelData
                required property int index
                readonly property string lootBoxType: modelData

                objectName: lootBoxType
                width: cards.cardWidth
                height: cards.cardHeight
                picture: "LootBox/" + lootBoxType
                tint: Rarity.colors[index]
                title: lootBoxType
                subtitle: [qsTr("One prize"), qsTr("One better prize"), qsTr("Two prizes"), qsTr("Three prizes")][index]

                InfoButton { id: infoButton; parent: card; x: card.width - width }
                Figure {
                    id: lootBoxNumberText
                    width: parent.width
                    color: openButton.interactable ? Theme.text : Theme.steel
                    font.pixelSize: 48
                    horizontalAlignment: Text.AlignHCenter
                }
                PrimaryButton { id: openButton; width: parent.width; text: qsTr("Open") }
            }
        }
    }
}
