import QtQuick
import Kit

// A countdown whose figure stands in a ring of three lamps.
StartCountdown {
    id: root

    showLamps: false

    Item {
        anchors.fill: root.backing
        visible: root.counting && root.remaining > 0

        Repeater {
            model: root.count

            Ring {
                required property int index

                anchors { fill: parent; margins: -8 }
                thickness: 12
                startAngle: 4 + 120 * index
                sweep: 112
                color: index <= root.count - root.remaining ? Theme.warning : Theme.brightLine
            }
        }
    }
}
