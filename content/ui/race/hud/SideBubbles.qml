import QtQuick
import Kit
import core
import ".."

// What one racer says and feels, on that racer's side of the screen. Binds as an Interaction.
Item {
    id: root
    Script.type: "Interaction"

    property bool isPlayer: false

    x: isPlayer ? Theme.margin : parent.width - width - Theme.margin
    y: 120
    width: 440

    AvatarBubble {
        id: avatarInteraction
        width: root.width
        isPlayer: root.isPlayer
        viewName: isPlayer ? "PlayerInteraction" : "OpponentInteraction"
    }

    Item {
        id: emojiInteraction
        Script.type: "EmojiInteraction"

        readonly property bool isPlayer: root.isPlayer

        x: isPlayer ? 0 : root.width - emojiAnim.width
        y: 150

        View {
            width: emojiAnim.width
            height: emojiAnim.height
            visible: false
            viewCategory: "Custom"
            viewName: root.isPlayer ? "EmojiPlayer" : "EmojiOpponent"
            showPreset: "Scale/Punch"

            Emoji { id: emojiAnim }
        }
    }
}
