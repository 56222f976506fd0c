import QtQuick
import Kit
import vorn.widgets

// A ticket of the pass for sale, with its price. An owned ticket says so and cannot be bought.
Item {
    Script.type: "TicketSlot"

    width: parent ? parent.width : 900
    height: 124

    Panel { anchors.fill: parent; cut: 14 }
    Item {
        id: ticketIcon
        x: 18; anchors.verticalCenter: parent.verticalCenter
        width: 80; height: 80

        Plate { anchors.fill: parent; cut: 10; color: Theme.alpha(Theme.coins, 0.16); color2: Theme.raisedBottom; borderColor: Theme.alpha(Theme.coins, 0.4) }
        Icon { anchors.centerIn: parent; name: "ticket"; size: 44; color: Theme.coins }
    }
    Column {
        anchors { left: ticketIcon.right; leftMargin: 20; right: buyArea.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 6

        Row {
            spacing: Theme.gap
            Heading { id: displayName; width: Math.min(implicitWidth, parent.parent.width - 110); font.pixelSize: 26 }
            Badge { anchors.verticalCenter: parent.verticalCenter; height: 24; color: Theme.good; text: qsTr("Owned"); visible: !button.interactable }
        }
        Paragraph { id: description; width: parent.width; font.pixelSize: 16; maximumLineCount: 2; elide: Text.ElideRight }
    }
    Item {
        id: buyArea
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 170; height: button.height

        PurchaseButton { id: button; width: parent.width }
    }
}
