import QtQuick
import Kit
import vorn.widgets

// One achievement: its progress, its tier and the button that fits its state, with a way to start
// its count again.
TaskRow {
    Script.type: "AchievementUI"

    rewardText: qsTr("Collect")
    trailing: [
        IconButton {
            objectName: "resetAchievement"
            icon: "backup-restore"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onClicked: Script.call("ResetAchievement")
        }
    ]
}
