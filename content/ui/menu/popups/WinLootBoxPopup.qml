import QtQuick
import Kit
import menu

LootBoxReveal {
    id: root

    Script.type: "WinLootBoxPopup"

    viewName: "WinLootBoxPopup"

    View {
        parent: root.foot
        x: parent.width / 2 - width - 6
        width: 280; height: parent.height
        viewCategory: "Popup"; viewName: "SentToInvetoryButtonPopup"

        SecondaryButton { anchors.fill: parent; text: qsTr("Send to inventory"); soundType: "None"; onClicked: root.closeButton.click() }
    }
    View {
        parent: root.foot
        x: parent.width / 2 + 6
        width: 280; height: parent.height
        viewCategory: "Popup"; viewName: "OpenNowButtonPopup"

        PrimaryButton { id: openLootBoxButton; anchors.fill: parent; text: qsTr("Open now") }
    }
}
