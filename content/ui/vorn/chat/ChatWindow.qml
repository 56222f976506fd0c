import QtQuick
import Kit
import "../popups"

// The package's chat window: a tab for each public room over the room's messages and the field
// that writes to it. Binds as a GlobalChatWindow over a ChatView.
PackagePopup {
    id: root

    Script.type: "GlobalChatWindow"

    readonly property Item chatUI: chat
    readonly property Item categoryGroup: rooms
    readonly property Item titlesRoot: rooms

    title: qsTr("Chat")
    closeOperation: "CloseWindow"
    frameWidth: 1080

    TabRow { id: rooms }

    Item {
        id: chat

        Script.type: "ChatView"

        readonly property Item messageInput: input
        readonly property Item sendButton: send
        readonly property Item scroller: list
        readonly property Item tagDrawer: tag
        readonly property Item removeTagButton: removeTag
        readonly property Item stickerButton: stickers
        readonly property Item itemButton: items
        property string displayMode: "BUBBLE_MODE"
        property real bubbleModeSpacing: 12
        property int maxMessagesToLoad: 100

        width: parent.width
        height: 440

        Panel {
            anchors { fill: parent; bottomMargin: composer.height + 14 }

            ScrollView {
                id: list

                Script.type: "ChatScroller"

                readonly property int poolCount: 30

                anchors { fill: parent; margins: 16 }
                clip: true
                emptyIcon: "forum"
                emptyText: qsTr("No messages in this room yet. Say hello!")
            }
        }
        Item {
            id: composer

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.buttonHeight

            Item {
                id: tag

                Script.type: "ChatTagDrawer"

                readonly property Item displayNameLabel: tagName

                y: -height - 20
                x: 12
                width: tagName.implicitWidth + removeTag.width + 22
                height: Theme.touchSize
                visible: false

                Plate { anchors.fill: parent; cut: 8; color: Theme.alpha(Theme.accent, 0.3); borderColor: Theme.accent }
                Icon { id: atIcon; x: 10; anchors.verticalCenter: parent.verticalCenter; name: "account"; size: 20; color: Theme.text }
                Label { id: tagName; x: atIcon.x + atIcon.width + 6; anchors.verticalCenter: parent.verticalCenter; color: Theme.text; font.bold: true }
                Button {
                    id: removeTag
                    objectName: "removeTag"
                    x: parent.width - width; width: Theme.touchSize; height: Theme.touchSize
                    icon: "close"; iconSize: 18
                }
            }
            Input {
                id: input
                objectName: "messageInput"
                width: parent.width - send.width - stickers.width - items.width - 3 * Theme.gap
                height: parent.height
                icon: "message-text"
                placeholder: qsTr("Write to the room")
                maximumLength: 256
            }
            IconButton {
                id: stickers
                objectName: "stickerButton"
                x: input.width + Theme.gap
                height: parent.height
                icon: "emoticon"
            }
            IconButton {
                id: items
                objectName: "itemButton"
                x: stickers.x + stickers.width + Theme.gap
                height: parent.height
                icon: "package-variant"
            }
            PrimaryButton {
                id: send
                objectName: "sendMessage"
                x: parent.width - width
                width: 160
                icon: "send"
                text: qsTr("Send")
                // Off while the field is, and for an empty text.
                interactable: input.interactable && input.text.trim().length > 0
            }
        }
    }
}
