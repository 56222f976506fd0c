import QtQuick
import Kit
import core
import online

// The chat's stickers: pick one and send it.
Popup {
    Script.type: "StickersPopup"

    readonly property Item emojiList: cells

    viewName: "StickersPopup"
    title: qsTr("Stickers")
    frameWidth: 760
    actions: [PrimaryButton { id: actionButton; text: qsTr("Send"); icon: "send" }]

    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 6
        spacing: 8

        Repeater {
            id: cells
            model: 12

            EmojiCell { emojiId: index; width: 108; height: 108 }
        }
    }
}
