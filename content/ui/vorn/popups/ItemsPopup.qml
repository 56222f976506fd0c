import QtQuick
import Kit

// The player's spare items: pick one to send to the chat.
PackagePopup {
    Script.type: "SelectItemPopup"

    closeOperation: "ClosePicker"
    title: qsTr("Send an item")
    frameWidth: 700
    actions: [PrimaryButton { id: sendButton; width: 220; icon: "send"; text: qsTr("Send"); onClicked: Script.call("SelectItemHandler") }]

    ToggleGroup { id: group }
    Item {
        width: parent.width
        height: 372

        ScrollView {
            id: scroller
            Script.type: "SimpleItemScroller"

            property int poolCount: 12

            anchors.fill: parent
            lanes: 5
            spacing: 12
            emptyIcon: "package-variant"
            emptyText: qsTr("You have no spare items to send.")
        }
    }
}
