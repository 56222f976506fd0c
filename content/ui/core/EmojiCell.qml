import QtQuick
import Kit

// A sticker of the chat's picker. Binds as an EmojiHolder.
Item {
    Script.type: "EmojiHolder"

    property alias emojiId: face.emojiId
    readonly property Item selectedObj: emojiButton.selectedObj

    implicitWidth: 116
    implicitHeight: 116

    CardButton {
        id: emojiButton
        anchors.fill: parent

        Emoji { id: face; anchors { fill: parent; margins: 12 } }
    }
}
