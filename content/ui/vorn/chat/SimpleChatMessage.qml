import QtQuick
import Kit

// One line of a chat: the time, the sender and the text.
Paragraph {
    Script.type: "SimpleChatMessage"

    readonly property Item body: line

    id: line
    width: parent ? parent.width : 400
    textFormat: Text.StyledText
    font.pixelSize: 17
}
