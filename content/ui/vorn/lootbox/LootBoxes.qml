import QtQuick
import Kit
import vorn.popups

// The player's loot boxes: pick one and open it.
PackagePopup {
    Script.type: "LootBoxWindow"
    closeOperation: "Close"
    title: qsTr("Loot boxes")
    frameWidth: 960

    actions: [
        PrimaryButton {
            id: openBtn
            width: 260; icon: "package-variant"; text: qsTr("Open")
            visible: false
            onClicked: Script.call("OpenLootBox")
        }
    ]

    ToggleGroup { id: group }
    ScrollView {
        id: scroller
        Script.type: "BaseScroller"
        width: parent.width; height: 250
        horizontal: true
        spacing: 14
        emptyText: qsTr("You have no loot boxes yet.")
        emptyIcon: "package-variant-closed"
    }
}
