import QtQuick
import Kit
import core
import garage

Page {
    Script.type: "InventroyScreen"

    viewCategory: "Inventory"
    viewName: "InventoryMain"
    title: qsTr("Your items")
    header: GroupButtons {
        id: groupButtonsSelector
        labels: [qsTr("Loot boxes"), qsTr("Blueprints"), qsTr("Engines"), qsTr("Resources")]
    }

    LootBoxesTab {}
    BlueprintsTab {}
    EnginesTab {}
    ResourcesTab {}
}
