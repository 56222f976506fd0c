import QtQuick
import Kit
import garage

Screen {
    Script.type: "InventoryEnginesScreen"

    readonly property var status: [noEngines, list]
    readonly property Item layoutGroup: list.container
    // One kind of stored engine. Binds as an InventoryEngineHolder.
    property Component holderTemplate: OfferCard {
        id: card
        Script.type: "InventoryEngineHolder"

        property alias text: card.title
        property int textFormat
        readonly property Item engineNameText: card
        readonly property Item bigImage: card

        width: 296
        height: list.height - 12

        InfoButton { id: infoPressButton; parent: card; x: card.width - width }
        Figure { id: quantityText; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Item {
            width: parent.width
            height: Theme.buttonHeight

            PrimaryButton { id: installButton; anchors.fill: parent; icon: "wrench"; text: qsTr("Install") }
            Caption { anchors.centerIn: parent; visible: !installButton.visible; text: qsTr("Already on your car") }
        }
        SecondaryButton { id: sellButton; width: parent.width; icon: "tag"; text: qsTr("Sell") }
    }

    viewCategory: "Inventory"
    viewName: "InventoryEngines"

    EmptyState {
        id: noEngines
        icon: "engine-outline"
        text: qsTr("No engines in storage. Win them on the lucky wheel and from daily rewards.")
    }
    ScrollView {
        id: list
        anchors.centerIn: parent
        width: Math.min(parent.width, contentWidth)
        height: Math.min(parent.height, 632)
        horizontal: true
        spacing: 16
    }
}
