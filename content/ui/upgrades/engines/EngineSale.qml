import QtQuick
import Kit
import core
import "../shop"

// The layout that the two popups which sell an engine share.
Popup {
    property alias question: questionItem.text
    property alias questionText: questionItem
    property alias engineImage: showcase.image
    property alias holderPrice: price

    title: qsTr("Sell engine")
    frameWidth: 680
    cancelText: qsTr("Cancel")
    actions: PrimaryButton { id: actionButton; text: qsTr("Sell"); soundType: "Sell" }

    Row {
        spacing: 28

        Showcase { id: showcase }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 388
            spacing: 6

            Paragraph { id: questionItem; bottomPadding: 10 }
            Caption { text: qsTr("You receive") }
            PriceTag { id: price; size: 34 }
        }
    }
}
