import QtQuick
import Kit

// An animated emoji. Binds as an EmojiAnim.
Picture {
    id: imageFaceEmoji

    Script.type: "EmojiAnim"

    // The emoji to start with; none when negative.
    property int emojiId: -1
    readonly property var emojiSprites: Array.from({ length: emojiId < 0 ? 0 : 24 },
                                                   (_, frame) => `Emoji/${emojiId}/${frame}`)

    implicitWidth: 96
    implicitHeight: 96
}
