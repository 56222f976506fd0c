import QtQuick
import Kit

// A recipe of the crafting window, to be dragged onto its drop area.
InventorySlot {
    Script.type: "BraskButton, DraggableInventorySlot"
    keepsDrag: true
    z: 1
}
