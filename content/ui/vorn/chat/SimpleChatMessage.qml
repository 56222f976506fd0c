import QtQuick
import Kit

// One message on one rich-text line, with the sticker or item it carries after the text. A tap on
// the sender's name addresses the next message to them, a tap on an item claims it, and a long
// press opens what may be done to the message. Binds as a SimpleChatMessage.
Item {
    id: row

    Script.type: "SimpleChatMessage"

    property bool mine: false
    readonly property Item body: line
    readonly property Item clickableArea: nameTap
    readonly property Item slotDrawer: slot
    readonly property Item longClick: holdArea

    width: parent ? parent.width : 800
    height: Math.max(Theme.touchSize, line.height + 12, slot.visible ? slot.height + 8 : 0)

    // A long press opens what may be done to the message.
    PointerArea {
        id: holdArea
        Script.type: "LongClickTrigger"
        objectName: "messageHold"
        anchors.fill: parent
    }
    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: 6; bottomMargin: 6 }
        width: 3
        color: Theme.accent
        visible: row.mine
    }
    Paragraph {
        id: line
        x: 12; y: 6
        width: Math.min(implicitWidth, parent.width - x - (slot.visible ? slot.width + 12 : 0))
        textFormat: Text.StyledText
        color: Theme.text
        font.pixelSize: 18
    }
    Tappable {
        id: nameTap
        x: line.x; y: 0
        height: Theme.touchSize
        onClicked: Script.call("ClickNickName")
    }
    Picture {
        id: slot
        x: line.x + line.width + 8; y: 4
        width: 72; height: 72
        visible: false

        Tappable { anchors.fill: parent; onClicked: Script.call("OnClickSlot") }
    }
}
