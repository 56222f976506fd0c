import QtQuick
import Kit
import vorn.popups

// The player's items: a tab for each category over the grid of the items that are not equipped,
// and what the player has equipped beside it.
PackagePopup {
    Script.type: "Inventory"
    closeOperation: "Close"
    title: qsTr("Inventory")
    frameWidth: 1180

    ToggleGroup { id: categoryGroup }
    ScrollView {
        id: categoryScroller
        Script.type: "BaseScroller"
        width: parent.width; height: Theme.touchSize
        horizontal: true
        spacing: 0
    }
    Row {
        spacing: Theme.gap

        ScrollView {
            id: itemsScroller
            Script.type: "BaseScroller"
            width: 5 * 132 + 4 * 10 + 6; height: 460
            lanes: 5
            spacing: 10
            emptyText: qsTr("Nothing here yet. Items you buy or win show up in this grid.")
            emptyIcon: "package-variant"
        }
        Equipments {
            width: parent.parent.width - itemsScroller.width - Theme.gap
            height: 460
        }
    }
}
