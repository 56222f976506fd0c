import QtQuick
import Kit
import vorn.popups

// One special offer, opened from its banner: what it is, the time it has left and its prices.
PackagePopup {
    Script.type: "SpecialOfferWindow"
    objectName: "specialOffer"

    readonly property Item priceRoot: prices

    title: qsTr("Special offer")
    closeOperation: "CloseWindow"
    frameWidth: 640

    Item {
        width: parent.width
        height: 180

        Plate {
            id: tile
            width: 180; height: 180
            cut: 14
            color: Theme.raisedTop
            color2: Theme.raisedBottom
            borderColor: Theme.line

            Picture { id: icon; anchors { fill: parent; margins: 18 } }
        }
        Column {
            x: tile.width + 24
            width: parent.width - x
            spacing: 8

            Heading { id: displayName; width: parent.width; font.pixelSize: 30; wrapMode: Text.Wrap; maximumLineCount: 2 }
            Paragraph { id: descrition; font.pixelSize: 17; maximumLineCount: 4; elide: Text.ElideRight }
            Row {
                spacing: 8
                visible: label.text !== ""

                Icon { name: "timer"; size: 24; color: Theme.warning; anchors.verticalCenter: parent.verticalCenter }
                Figure { id: label; font.pixelSize: 26; color: Theme.warning }
            }
        }
    }
    Row {
        id: prices
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
    }
}
