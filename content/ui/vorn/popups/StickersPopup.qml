import QtQuick
import Kit

// The chat's stickers: pick one, then send it.
PackagePopup {
    Script.type: "SelectStickerPopup"

    closeOperation: "ClosePicker"
    title: qsTr("Stickers")
    frameWidth: 700
    actions: [PrimaryButton { id: sendButton; width: 220; icon: "send"; text: qsTr("Send"); onClicked: Script.call("SelectItemHandler") }]

    ToggleGroup { id: group }
    Item {
        width: parent.width
        height: 372

        ScrollView {
            id: scroller
            Script.type: "StickerScroller"

            property int poolCount: 12

            anchors.fill: parent
            lanes: 5
            spacing: 12
            emptyIcon: "sticker"
            emptyText: qsTr("No stickers to send yet.")
        }
    }
}
