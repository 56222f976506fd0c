import QtQuick
import Kit

// The player's pass tasks with the time until they change, or why there are none.
Item {
    Script.type: "BattlePassTaskDrawer"

    readonly property Item scroller: list

    Row {
        id: resetRow
        anchors.right: parent.right
        height: 30
        spacing: 8
        visible: resetDateLabel.text !== ""

        Caption { text: qsTr("New tasks"); anchors.verticalCenter: parent.verticalCenter }
        Icon { name: "timer"; size: 22; color: Theme.accentLight; anchors.verticalCenter: parent.verticalCenter }
        Figure { id: resetDateLabel; font.pixelSize: 22; color: Theme.accentLight; anchors.verticalCenter: parent.verticalCenter }
    }
    ScrollView {
        id: list
        Script.type: "BattlePassTasksScroller"

        readonly property int poolCount: 6

        anchors { fill: parent; topMargin: resetRow.height + 8 }
        spacing: Theme.gap
        emptyText: notificationLabel.text === "" ? qsTr("No tasks for now.") : ""
        emptyIcon: "clipboard-check"
    }
    Column {
        anchors.centerIn: parent
        width: Math.min(520, parent.width - 2 * Theme.margin)
        spacing: 10
        visible: notificationLabel.text !== ""

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 56; color: Theme.alpha(Theme.steel, 0.7) }
        Paragraph { id: notificationLabel; horizontalAlignment: Text.AlignHCenter; color: Theme.softText; font.pixelSize: 20 }
    }
}
