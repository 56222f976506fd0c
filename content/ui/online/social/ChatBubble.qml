import QtQuick
import Kit
import core
import online

// One message of a chat: the sender's picture beside a bubble, the player's own on the right.
// Binds as a BraskBubbleChatMessage.
Item {
    id: root

    Script.type: "BraskBubbleChatMessage"

    property bool mine: false
    readonly property Item bodyText: body
    readonly property Item nickNameText: nickName
    readonly property Item dateText: date
    readonly property Item bubbleImage: bubble
    readonly property Item slot: slotItem
    readonly property Item sticker: emoji
    readonly property Item longClick: holdArea
    readonly property real bubbleWidth: Math.min(width - avatar.width - 120, 640)

    width: parent ? parent.width : 600
    height: Math.max(avatar.height, bubble.height) + 10

    Avatar {
        id: avatar
        x: root.mine ? root.width - width : 0
        width: 56; height: 56
    }
    Item {
        id: bubble

        property color color: "white"

        x: root.mine ? avatar.x - width - 14 : avatar.width + 14
        width: Math.max(header.implicitWidth, body.visible ? body.implicitWidth : 0,
                        slotItem.visible ? slotItem.width : 0) + 32
        height: column.height + 22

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
            color: Qt.tint(Theme.raisedTop, Theme.alpha(bubble.color, 0.22))
            color2: Qt.tint(Theme.raisedBottom, Theme.alpha(bubble.color, 0.12))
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
                    width: nickName.implicitWidth
                    height: Math.max(nickName.implicitHeight, 28)

                    // Larger than the name, for a finger.
                    Tappable {
                        anchors.centerIn: parent
                        width: Math.max(parent.width + 16, Theme.touchSize)
                        height: Theme.touchSize
                        soundType: "ClickNormal"
                        onClicked: Script.call("ClickNickName")

                        Label {
                            id: nickName
                            anchors.centerIn: parent
                            font { pixelSize: 18; bold: true }
                        }
                    }
                }
                Caption { id: date; anchors.verticalCenter: parent.verticalCenter; color: Theme.steel }
            }
            Paragraph {
                id: body
                width: Math.min(implicitWidth, root.bubbleWidth)
                font.pixelSize: 19
            }
            Item {
                id: slotItem
                width: 100; height: 100

                Emoji { id: emoji; anchors.fill: parent }
            }
        }
    }
}
