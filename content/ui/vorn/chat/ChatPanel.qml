import QtQuick
import Kit

// The messages of one chat over a field to write to it. Binds as a ChatView.
Panel {
    Script.type: "ChatView"

    readonly property Item messageInput: input
    readonly property Item sendButton: send
    readonly property Item scroller: list
    readonly property Item stickerButton: stickers
    readonly property Item itemButton: items
    property Component messageTemplate: Component { SimpleChatMessage {} }

    ScrollView {
        id: list

        Script.type: "ChatScroller"

        readonly property int poolCount: 30

        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: composer.top; margins: 18 }
        spacing: 8
        clip: true
        emptyIcon: "forum"
        emptyText: qsTr("No messages yet. Say hello to your clan.")
    }
    Row {
        id: composer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: Theme.touchSize + 8
        spacing: Theme.gap

        Input {
            id: input
            objectName: "messageInput"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - send.width - stickers.width - items.width - 3 * Theme.gap
            icon: "message-text"
            placeholder: qsTr("Write to your clan")
            maximumLength: 200
        }
        IconButton { id: stickers; objectName: "stickerButton"; anchors.verticalCenter: parent.verticalCenter; icon: "emoticon" }
        IconButton { id: items; objectName: "itemButton"; anchors.verticalCenter: parent.verticalCenter; icon: "package-variant" }
        PrimaryButton {
            id: send
            objectName: "sendMessage"
            anchors.verticalCenter: parent.verticalCenter
            icon: "send"
            text: qsTr("Send")
            interactable: input.interactable  // Off while the room cannot be written to.
        }
    }
}
