import QtQuick
import Kit

// One item of a list: the picture, the name and the uses left. Binds as an ClanItemSlot.
Tappable {
    id: slotRow

    Script.type: "ClanItemSlot"

    readonly property Item icon: picture
    readonly property Item counterBack: countTag
    readonly property Item counter: countTag.textItem
    readonly property Item itemName: nameLabel

    width: parent ? parent.width : 480
    height: 84
    onClicked: Script.call("ClickSlot")

    Plate {
        anchors.fill: parent
        cut: 12
        color: slotRow.down ? Theme.glassBottom : Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: slotRow.hovered ? Theme.steel : Theme.line
    }
    Picture { id: picture; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64 }
    Heading {
        id: nameLabel
        anchors { left: picture.right; leftMargin: 16; right: countTag.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        font.pixelSize: 22
    }
    Badge { id: countTag; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } height: 28; visible: false }
}
