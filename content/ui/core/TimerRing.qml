import QtQuick
import Kit

// Whole seconds inside a ring that empties.
Ring {
    id: imageTimer

    Script.type: "TimerWithImage"

    implicitWidth: 84
    implicitHeight: 84
    color: Theme.accent
    trackColor: Theme.line

    Figure { id: timeText; anchors.centerIn: parent; font.pixelSize: imageTimer.height * 0.45 }
}
