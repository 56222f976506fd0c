import QtQuick
import Kit
import vorn.widgets

// One day of a calendar: its number and prize, and whether it was collected, missed or is today.
// Only a day that can be collected can be chosen.
Tappable {
    id: root
    Script.type: "BraskButton, CalendarSlot"

    readonly property Item title: dayLabel
    readonly property Item rewarded: rewardedMark
    readonly property Item missed: missedMark
    readonly property Item active: activeMark
    readonly property Item rewardDrawer: prize

    width: (parent ? parent.width - 6 * 10 : 840) / 7
    height: 150
    checkable: true

    Plate {
        anchors.fill: parent
        cut: 12
        color: root.checked ? Theme.alpha(Theme.accent, 0.18) : Theme.glassTop
        color2: root.checked ? Theme.alpha(Theme.accent, 0.46) : Theme.glassBottom
        borderColor: activeMark.visible ? Theme.accent : Theme.line
    }
    Caption {
        id: dayLabel
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        color: activeMark.visible ? Theme.accentLight : Theme.softText
    }
    SimpleIcon {
        id: prize
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: Math.min(96, root.width - 16); height: width
        opacity: rewardedMark.visible || missedMark.visible ? 0.45 : 1
    }
    Rectangle {
        id: activeMark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
        width: 36; height: 4; radius: 2
        color: Theme.accent
        visible: false
    }
    Icon { id: rewardedMark; anchors.centerIn: prize; name: "check-circle"; size: 48; color: Theme.good; visible: false }
    Icon { id: missedMark; anchors.centerIn: prize; name: "close-circle-outline"; size: 48; color: Theme.bad; visible: false }
}
