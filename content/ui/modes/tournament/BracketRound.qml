import QtQuick
import Kit
import modes

// The seats of one round. They fill the left side of the bracket from the top, then the right.
Item {
    id: root

    // 0 for the outermost columns.
    property int round
    property alias seats: repeater
    readonly property int seatsPerSide: 4 >> round
    readonly property real columnStep: (width - 60) / 6 + 8
    readonly property real rowHeight: height / seatsPerSide

    anchors.fill: parent

    Repeater {
        id: repeater
        model: 2 * root.seatsPerSide

        Seat {
            id: seat

            required property int index
            readonly property bool onLeft: index < root.seatsPerSide
            readonly property color lineColor: through ? Theme.good : Theme.brightLine

            x: onLeft ? root.round * root.columnStep : root.width - root.round * root.columnStep - width
            y: (index % root.seatsPerSide + 0.5) * root.rowHeight - height / 2
            width: root.columnStep - 28
            height: Math.min(root.height / 4 - 10, 140)
            onThroughChanged: repeater.itemAt(index ^ 1).beaten = through

            // The line to the winner's next seat: out, along to the middle of the pair, and in.
            Item {
                x: seat.onLeft ? seat.width : 0
                y: seat.height / 2
                visible: root.seatsPerSide > 1
                transform: Scale { xScale: seat.onLeft ? 1 : -1; yScale: seat.index % 2 ? -1 : 1 }

                Rectangle { y: -1; width: 13; height: 2; color: seat.lineColor }
                Rectangle { x: 13; y: -1; width: 2; height: root.rowHeight / 2 + 1; color: seat.lineColor }
                Rectangle { x: 15; y: root.rowHeight / 2 - 1; width: 13; height: seat.through ? 2 : 1; color: seat.lineColor }
            }
        }
    }
}
