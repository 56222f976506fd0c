import QtQuick
import Kit

// One line of the table of engines, or with `heading` the line of its column names.
Plate {
    id: root

    property alias picture: engineImage.picture
    property var infoTexts: []
    property bool heading: false
    // Where each column starts, as a share of the width.
    readonly property var columns: [0.065, 0.23, 0.32, 0.42, 0.51, 0.59, 0.755, 0.85, 0.925]

    width: parent ? parent.width - 10 : 0
    height: heading ? 30 : 52
    cut: 8
    color: heading ? "transparent" : Theme.glassTop

    Picture { id: engineImage; x: 12; y: 2; width: 48; height: 48 }
    Repeater {
        model: root.columns.length

        Figure {
            required property int index

            x: Math.round(root.columns[index] * root.width)
            width: (root.columns[index + 1] ?? 1) * root.width - x - 8
            height: root.height
            text: root.infoTexts[index] ?? ""
            color: root.heading ? Theme.steel : [Theme.text, Theme.coins][index] ?? Theme.softText
            font.pixelSize: root.heading ? 17 : index === 0 ? 24 : 20
        }
    }
}
