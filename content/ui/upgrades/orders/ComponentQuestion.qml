import QtQuick
import Kit
import core

// The layout of a question about a system. Having no name, it is simply switched on and off.
Popup {
    property alias questionText: questionItem
    property alias buyButton: buyItem
    property alias equipButton: equipItem

    viewCategory: "None"
    title: buyItem.visible ? qsTr("Order") : qsTr("Equip")
    cancelText: qsTr("Cancel")
    actions: [
        BuyButton { id: buyItem; text: qsTr("Order"); height: Theme.buttonHeight },
        PrimaryButton { id: equipItem; text: qsTr("Equip"); soundType: "ClickInstall" }
    ]

    Paragraph { id: questionItem; font.pixelSize: 20 }
}
