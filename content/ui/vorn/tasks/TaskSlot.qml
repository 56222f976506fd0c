import QtQuick
import Kit
import vorn.widgets

// One task of the day: its progress and the button that fits its state.
TaskRow {
    Script.type: "ProfileTasksUI"

    rewardText: qsTr("Collect")
    placeholderIcon: "clipboard-check"
}
