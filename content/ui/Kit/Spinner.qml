import QtQuick
import Kit

// Turns while something is awaited.
Ring {
    id: root

    implicitWidth: 48
    implicitHeight: 48
    thickness: Math.max(3, width / 14)
    sweep: 300
    color: Theme.alpha(Theme.accent, 0)
    color2: Theme.accent

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
