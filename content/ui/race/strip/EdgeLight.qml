import QtQuick
import Kit

// A colour that creeps in from the left and right edges.
Item {
    id: root

    property color color

    anchors.fill: parent
    visible: opacity > 0

    Repeater {
        model: 2

        Plate {
            required property int index

            x: index * (root.width - width)
            width: root.width * 0.2
            height: root.height
            rotation: 180 * index
            horizontal: true
            color: root.color
            color2: Theme.alpha(root.color, 0)
        }
    }
}
