import QtQuick
import Kit
import core

// A countdown behind the words that say what it counts down to.
Strip {
    property alias label: caption.text
    property alias timer: timerItem

    width: timerItem.x + 150

    Icon { x: 22; y: (parent.height - height) / 2; name: "timer-sand"; color: Theme.warning }
    Caption { id: caption; x: 54; height: parent.height; color: Theme.softText }
    TimerText { id: timerItem; x: caption.x + caption.width + 12; height: parent.height }
}
