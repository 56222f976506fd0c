import QtQuick
import Kit

// A design screen with a shelf of choices along its foot; its children are the choices.
DesignPage {
    default property alias choices: shelf.content
    // Further buttons beside those that equip.
    property alias actions: actionRow.data
    readonly property alias scrollRect: shelf
    readonly property alias equipButton: equip
    readonly property alias equippedButton: equipped

    data: [
        ScrollView {
            id: shelf
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            width: Math.min(parent.width, contentWidth)
            height: 148
            horizontal: true
            padding: 12
        },
        Row {
            id: actionRow
            anchors { right: parent.right; rightMargin: Theme.margin; bottom: shelf.top; bottomMargin: 4 }

            PrimaryButton { id: equip; objectName: "equipButton"; text: qsTr("Equip") }
            DoneMark { id: equipped; text: qsTr("Equipped") }
        }
    ]
}
