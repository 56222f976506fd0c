import QtQuick
import Kit
import online

// The messages of one chat above the field that writes to it. Binds as a BraskChatView, the
// package's chat view with the game's sticker picker.
Item {
    id: root

    Script.type: "BraskChatView"

    readonly property Item scroller: list
    property Component messageTemplate: ChatBubble {}
    property string displayMode: "BUBBLE_MODE"
    property real bubbleModeSpacing: 10

    Panel {
        anchors.fill: parent

        ScrollView {
            id: list

            Script.type: "ChatScroller"

            readonly property int poolCount: 30

            anchors { fill: parent; margins: 16; bottomMargin: bar.height + 76 }
            spacing: 10
            clip: true
            emptyIcon: "message-outline"
            emptyText: qsTr("No messages yet. Say hello!")
        }
        Divider { y: bar.y - 12; x: 16; width: parent.width - 32 }
        Row {
            id: bar
            x: 16; y: parent.height - height - 16
            width: parent.width - 32
            spacing: Theme.gap

            Item {
                width: parent.width - stickerButton.width - sendButton.width - 2 * parent.spacing
                height: Theme.buttonHeight

                Input {
                    id: messageInput
                    anchors.fill: parent
                    maximumLength: 256
                }
                // Whom the next message addresses, over the field's corner.
                Item {
                    id: tagDrawer

                    Script.type: "ChatTagDrawer"

                    readonly property Item displayNameLabel: tagName

                    x: 0; y: -height - 10
                    width: tagName.implicitWidth + removeTagButton.width + 22
                    height: Theme.touchSize
                    visible: false

                    Plate { anchors.fill: parent; cut: 8; color: Theme.alpha(Theme.info, 0.3); borderColor: Theme.info }
                    Label { id: tagName; x: 12; anchors.verticalCenter: parent.verticalCenter; color: Theme.text; font.bold: true }
                    Button {
                        id: removeTagButton
                        x: parent.width - width; width: Theme.touchSize; height: Theme.touchSize
                        icon: "close"; iconSize: 18
                    }
                }
            }
            IconButton { id: stickerButton; icon: "emoticon"; height: Theme.buttonHeight }
            PrimaryButton {
                id: sendButton
                icon: "send"; text: qsTr("Send"); width: 150
                // Off while the field is, and for an empty text.
                interactable: messageInput.interactable && messageInput.text.trim().length > 0
            }
        }
    }
}
