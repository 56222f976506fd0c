import QtQuick
import Kit
import vorn.popups

// The player's tasks of the day, the time to the next fresh set and a way to draw one at once.
PackagePopup {
    id: root
    Script.type: "ProfileTasksWindow"

    property string tasksPoolID: "daily"
    readonly property Item scroller: list
    readonly property Item resetDateTitle: resetLabel

    title: qsTr("Daily tasks")
    closeOperation: "CloseWindow"
    frameWidth: Math.min(1120, width - 2 * Theme.margin)

    Item {
        width: parent.width
        height: Theme.buttonHeight

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 28; color: Theme.steel }
            Figure { id: resetLabel; objectName: "resetDate"; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 28 }
        }
        SecondaryButton {
            objectName: "resetTasks"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: "refresh"
            text: qsTr("New tasks")
            onClicked: root.Script.call("ResetTasks")
        }
    }
    ScrollView {
        id: list
        Script.type: "TasksScroller"

        readonly property int poolCount: 10

        width: parent.width
        height: Math.max(240, Math.min(400, root.height - 230))
        spacing: 10
        clip: true
        emptyIcon: "clipboard-check"
        emptyText: qsTr("No tasks right now. Fresh ones come with the next reset.")
    }
}
