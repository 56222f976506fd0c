import QtQuick
import Kit
import core
import garage

Screen {
    Script.type: "InventoryBlueprintsScreen"

    // A model that can be built. Binds as an InventoryBlueprintsCarHolder.
    property Component carHolderTemplate: Item {
        id: holder
        Script.type: "InventoryBlueprintsCarHolder"

        width: 340
        height: scrollRect.height - 12

        CarCard { id: carInfoHolder; width: parent.width; height: parent.height - 200 }
        Caption { anchors { right: parent.right; rightMargin: 22 } y: carInfoHolder.height - 19; text: qsTr("HP/T"); font.pixelSize: 11 }
        Panel {
            y: carInfoHolder.height + 6
            width: parent.width
            height: 194

            Picture { id: backgroundImage; anchors { fill: parent; margins: 1 } fit: Picture.Cover; cut: 13.5; opacity: 0.55 }
            Picture { id: blueprintImage; x: 28; y: 12; width: 100; height: 100 }
            Caption { x: 144; y: 24; text: qsTr("Blueprints needed"); color: Theme.text }
            Figure { id: blueprintsText; x: 144; y: 44; font.pixelSize: 52 }
            PrimaryButton {
                id: unlockButton
                x: 18
                y: 122
                width: parent.width - 36
                icon: "wrench"
                text: qsTr("Build")
                soundType: "None"
            }
        }
    }

    viewCategory: "Inventory"
    viewName: "InventoryBlueprints"

    Row {
        spacing: 4

        Repeater {
            id: blueprintsText
            model: ["Legendary", "Rare", "Uncommon", "Common"]

            ItemCount {
                required property string modelData

                label: modelData
                picture: `Blueprints/Normal/${modelData}Blueprints`
            }
        }
    }
    ScrollView {
        id: scrollRect
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: (Theme.touchSize + Theme.gap) / 2 }
        width: parent.width
        height: Math.min(parent.height - Theme.touchSize - Theme.gap, 560)
        horizontal: true
        spacing: 16
    }
}
