import QtQuick
import Kit
import "../profile"

// One message in a speech bubble beside the sender's picture; the player's own sit on the right.
// A tap on the name addresses the next message to the sender; a tap on an item claims it. Binds
// as a BubbleChatMessage.
Item {
    id: root

    Script.type: "BubbleChatMessage"

    property bool mine: false
    readonly property Item body: bodyText
    readonly property Item nickname: nameText
    readonly property Item date: dateText
    readonly property Item bubble: bubbleItem
    readonly property Item avatar: picture
    readonly property Item slotDrawer: slot
    readonly property Item longClick: holdArea
    readonly property real bubbleWidth: Math.min(width - picture.width - 120, 620)

    width: parent ? parent.width : 700
    height: Math.max(picture.height, bubbleItem.height) + 8

    PlayerAvatar {
        id: picture
        x: root.mine ? root.width - width : 0
        width: 56; height: 56
    }
    Item {
        id: bubbleItem

        property color color: "white"

        x: root.mine ? picture.x - width - 14 : picture.width + 14
        width: Math.max(header.implicitWidth, bodyText.visible ? bodyText.width : 0,
                        slot.visible ? slot.width : 0) + 32
        height: column.height + 20

        // A long press opens what may be done to the message.
        PointerArea {
            id: holdArea
            Script.type: "LongClickTrigger"
            objectName: "messageHold"
            anchors.fill: parent
        }
        Plate {
            anchors.fill: parent
            cut: 12
            scale: holdArea.down ? 0.98 : 1
            color: Qt.tint(Theme.raisedTop, Theme.alpha(bubbleItem.color, 0.22))
            color2: Qt.tint(Theme.raisedBottom, Theme.alpha(bubbleItem.color, 0.12))
            borderColor: root.mine ? Theme.alpha(Theme.accent, 0.6) : Theme.line
        }
        Column {
            id: column
            x: 16; y: 10
            spacing: 4

            Row {
                id: header
                spacing: 12

                Item {
                    width: nameText.implicitWidth
                    height: Math.max(nameText.implicitHeight, 28)

                    // Larger than the name, for a finger.
                    Tappable {
                        anchors.centerIn: parent
                        width: Math.max(parent.width + 16, Theme.touchSize)
                        height: Theme.touchSize
                        onClicked: Script.call("ClickNickName")

                        Label {
                            id: nameText
                            anchors.centerIn: parent
                            textFormat: Text.StyledText
                            font { pixelSize: 18; bold: true }
                        }
                    }
                }
                Caption { id: dateText; anchors.verticalCenter: parent.verticalCenter; color: Theme.steel }
            }
            Paragraph {
                id: bodyText
                width: Math.min(implicitWidth, root.bubbleWidth)
                textFormat: Text.StyledText
                color: Theme.text
                font.pixelSize: 19
            }
            Picture {
                id: slot
                width: 100; height: 100
                visible: false

                Tappable { anchors.fill: parent; onClicked: Script.call("OnClickSlot") }
            }
        }
    }
}
