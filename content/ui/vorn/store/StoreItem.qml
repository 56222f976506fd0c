import QtQuick
import Kit

// One item of a store: its picture, name and description, how many are left, and a price button
// for each currency that buys it.
Panel {
    Script.type: "StoreItem"
    objectName: "storeItem"

    readonly property Item priceRoot: prices

    // Clear of the list's scroll bar.
    width: parent ? parent.width - 8 : 800
    height: 132

    Plate {
        id: tile
        x: 14; y: 14
        width: 104; height: 104
        cut: 10
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: Theme.line

        Picture { id: icon; anchors { fill: parent; margins: 10 } }
    }
    Column {
        x: tile.x + tile.width + 18
        width: prices.x - x - 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Heading { id: displayName; width: parent.width; font.pixelSize: 26; elide: Text.ElideRight }
        Paragraph {
            id: description
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 16
        }
        Caption { id: notification; width: parent.width; color: Theme.warning; visible: text !== ""; elide: Text.ElideRight }
    }
    Row {
        id: prices
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap
    }
}
