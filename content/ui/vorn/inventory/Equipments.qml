import QtQuick
import Kit

// The items that the player has equipped, beside the inventory's grid.
Section {
    Script.type: "Equipments"
    title: qsTr("Equipped")

    ScrollView {
        id: itemsScroller
        Script.type: "BaseScroller"
        width: parent.width; height: parent.parent.height - 70
        lanes: 2
        spacing: 10
        emptyText: qsTr("Equip a part to fit it here.")
        emptyIcon: "wrench"
    }
}
