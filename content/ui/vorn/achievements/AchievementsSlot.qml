import QtQuick
import Kit
import vorn.widgets

// One achievement: its progress, its tier and the button that fits its state, with a way to start
// its count again.
TaskRow {
    Script.type: "AchievementUI"

    readonly property Item resetButton: reset

    rewardText: qsTr("Collect")
    placeholderIcon: "trophy"
    trailing: [
        IconButton {
            id: reset
            objectName: "resetAchievement"
            icon: "backup-restore"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: Script.call("ResetAchievement")
        }
    ]
}
