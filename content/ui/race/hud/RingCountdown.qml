import QtQuick
import Kit

// A countdown whose figure stands in a ring of three lamps.
Countdown {
    id: root

    showLamps: false

    Item {
        x: (root.width - width) / 2
        y: 65
        z: -1
        width: 180
        height: 180
        visible: root.counting && root.remaining > 0

        Ring { anchors.fill: parent; thickness: 90; color: "#E60B0E14" }

        Repeater {
            model: root.count

            Ring {
                required property int index

                anchors { fill: parent; margins: 6 }
                thickness: 12
                startAngle: 4 + 120 * index
                sweep: 112
                color: index <= root.count - root.remaining ? Theme.warning : Theme.brightLine
            }
        }
    }
}
