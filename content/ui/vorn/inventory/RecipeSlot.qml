import QtQuick
import Kit

// A recipe of the crafting window, to be dragged onto its drop area.
InventorySlot {
    Script.type: "BraskButton, DraggableInventorySlot"
    objectName: "recipeSlot"
    keepsDrag: true
    soundType: "None"
    z: 1

    Icon {
        anchors { right: parent.right; rightMargin: 6; bottom: parent.bottom; bottomMargin: 34 }
        name: "drag"
        size: 20
        color: Theme.steel
    }
}
