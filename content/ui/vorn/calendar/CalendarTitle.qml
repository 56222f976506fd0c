import QtQuick
import Kit

// The tab of one calendar: its icon, name and time left, a lock while it is closed and the days
// that wait to be collected.
Tappable {
    id: root
    Script.type: "BraskButton, CalendarTitle"

    readonly property Item displayName: nameLabel
    readonly property Item notification: timeLabel
    readonly property Item badge: badgeLabel
    readonly property Item lockObject: lockMark
    readonly property Item badgeObject: badgeLabel
    readonly property Item icon: iconImage

    width: 290
    height: 84
    checkable: true

    Plate {
        anchors.fill: parent
        cut: 12
        color: root.checked ? Theme.alpha(Theme.accent, 0.16) : Theme.glassTop
        color2: root.checked ? Theme.alpha(Theme.accent, 0.42) : Theme.glassBottom
        borderColor: root.checked ? Theme.accent : Theme.line
    }
    Picture { id: iconImage; x: 12; y: 12; width: 60; height: 60 }
    Column {
        anchors { left: iconImage.visible ? iconImage.right : parent.left; leftMargin: 12; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 4

        Heading { id: nameLabel; width: parent.width - (lockMark.visible ? 30 : 0); font.pixelSize: 22; color: root.checked ? Theme.text : Theme.softText }
        Caption { id: timeLabel; width: parent.width; color: Theme.info }
    }
    Icon {
        id: lockMark
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 12 }
        name: "lock"
        size: 24
        color: Theme.steel
    }
    Badge {
        id: badgeLabel
        anchors { right: parent.right; rightMargin: -6; top: parent.top; topMargin: -8 }
        height: 26
        color: Theme.bad
        visible: false
    }
}
