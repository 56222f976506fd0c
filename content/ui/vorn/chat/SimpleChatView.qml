import QtQuick
import Kit
import vorn.popups

// One chat in a window of its own, such as the private chat opened from a racer's card.
PackagePopup {
    Script.type: "SimpleChatView"

    readonly property Item chatView: chat

    closeOperation: "Close"
    title: qsTr("Private chat")
    frameWidth: 640

    Panel {
        id: chat
        Script.type: "ChatView"

        readonly property Item messageInput: input
        readonly property Item sendButton: send
        readonly property Item scroller: list
        property Component messageTemplate: Component { SimpleChatMessage {} }

        width: parent.width
        height: 380

        ScrollView {
            id: list
            Script.type: "ChatScroller"

            readonly property int poolCount: 30

            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: composer.top; margins: 18 }
            spacing: 8
            clip: true
            emptyIcon: "message-text-outline"
            emptyText: qsTr("No messages yet. Say hello.")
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
                width: parent.width - send.width - Theme.gap
                icon: "message-text"
                placeholder: qsTr("Write a message")
                maximumLength: 200
            }
            PrimaryButton {
                id: send
                objectName: "sendMessage"
                anchors.verticalCenter: parent.verticalCenter
                icon: "send"
                text: qsTr("Send")
                interactable: input.interactable  // Off while the chat cannot be written to.
            }
        }
    }
}
