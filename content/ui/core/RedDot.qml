import QtQuick
import Kit

// Marks the top right corner of a button behind which something waits.
Item {
    readonly property Item notificationObj: this

    x: parent.width - 14
    y: 4
    z: 2
    visible: false

    Clip { id: beat; seconds: 1.6; loop: true; autoPlay: true; realTime: true }
    Rectangle {
        anchors.centerIn: parent
        width: 22; height: 22; radius: 11
        color: Theme.bad
        scale: 1 + beat.progress
        opacity: 0.6 * (1 - beat.progress)
    }
    Rectangle {
        anchors.centerIn: parent
        width: 22; height: 22; radius: 11
        color: Theme.bad
        border { width: 2; color: Theme.text }
    }
}
