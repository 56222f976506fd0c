import QtQuick
import Kit

// A tile of key art on a grid of four columns and two rows that fills its parent.
CardButton {
    id: root

    Script.type: "BraskButtonScroll"

    // Column, row, and how many of each it spans.
    property rect cell: Qt.rect(0, 0, 1, 1)
    readonly property real columnStep: (parent.width + Theme.gap) / 4
    readonly property real rowStep: (parent.height + Theme.gap) / 2
    readonly property bool large: cell.height > 1

    x: Math.round(cell.x * columnStep)
    y: Math.round(cell.y * rowStep)
    width: Math.round(cell.width * columnStep) - Theme.gap
    height: Math.round(cell.height * rowStep) - Theme.gap
    textItem.font.pixelSize: large ? 46 : 28
    selected: hovered

    // Keeps the title readable over the art.
    Plate {
        parent: root.pictureItem
        y: parent.height - height
        width: parent.width
        height: root.large ? 150 : 96
        cut: 13.5
        color: Theme.alpha(Theme.night, 0)
        color2: Theme.alpha(Theme.night, 0.92)
    }
}
