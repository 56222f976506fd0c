import QtQuick
import Kit
import vorn.popups

// What an opened loot box held: its items, and the currencies under them.
PackagePopup {
    Script.type: "LootBoxResult"
    closeOperation: "Close"
    title: qsTr("You got")
    frameWidth: 820
    accent: Theme.good
    actions: [PrimaryButton { width: 220; text: qsTr("Collect"); onClicked: Script.call("Close") }]

    Row {
        id: bundleRoot
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14
    }
    Row {
        id: currencyRoot
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14
    }
}
