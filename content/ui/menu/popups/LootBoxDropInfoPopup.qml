import QtQuick
import Kit
import garage

Popup {
    Script.type: "LootBoxDropInfoPopup"

    viewName: "LootBoxDropInfoPopup"
    frameWidth: 64 + Math.max(500, Math.min(1056, scrollRect.contentWidth))
    accent: Theme.info

    Label { id: itemsNumberText; font.pixelSize: 20 }
    ScrollView {
        id: scrollRect
        width: parent.width
        height: 376
        horizontal: true
        spacing: Theme.gap

        Repeater {
            id: categories
            model: 4

            LootTier {
                required property int index

                rarity: index
                width: 255; height: 372
            }
        }
    }
}
