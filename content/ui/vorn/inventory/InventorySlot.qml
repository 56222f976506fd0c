import QtQuick
import Kit

// One cell of an item grid: the picture, the name and the uses left. Binds as an InventorySlot.
Tappable {
    id: root

    Script.type: "InventorySlot"

    readonly property Item icon: picture
    readonly property Item counterBack: countTag
    readonly property Item counter: countTag.textItem
    readonly property Item itemName: nameLabel

    width: 132; height: 150
    onClicked: Script.call("ClickSlot")

    Plate {
        anchors.fill: parent
        cut: 12
        color: root.down ? Theme.glassBottom : Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: root.hovered ? Theme.steel : Theme.line
    }
    Picture { id: picture; x: 20; y: 12; width: parent.width - 40; height: width }
    Caption {
        id: nameLabel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        color: Theme.softText
    }
    Badge { id: countTag; x: parent.width - width - 8; y: 8; visible: false }
}
