import QtQuick
import Kit
import modes

// The seats of one round. They fill the left side of the bracket from the top, then the right.
Repeater {
    id: root

    // 0 for the outermost columns.
    required property int round
    readonly property int seatsPerSide: 4 >> round
    readonly property real columnStep: (parent.width - 60) / 6 + 8
    readonly property real seatWidth: columnStep - 28
    readonly property real rowHeight: parent.height / seatsPerSide

    model: 2 * seatsPerSide

    Seat {
        id: seat

        required property int index
        readonly property bool onLeft: index < root.seatsPerSide
        readonly property color lineColor: through ? Theme.good : Theme.brightLine

        x: onLeft ? root.round * root.columnStep : parent.width - root.round * root.columnStep - width
        y: (index % root.seatsPerSide + 0.5) * root.rowHeight - height / 2
        width: root.seatWidth
        height: Math.min(parent.height / 4 - 10, 140)
        other: root.count === root.model ? root.itemAt(index ^ 1) : null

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
