import QtQuick
import Kit

// A named value above its bar.
Item {
    property alias label: caption.text
    property alias text: figure.text
    property alias fill: barItem.fill
    property alias previewFill: barItem.previewFill
    property alias color: barItem.color
    property alias bar: barItem
    property alias labelItem: caption
    property alias textItem: figure

    implicitWidth: 260
    implicitHeight: 38

    Caption { id: caption; y: 7; width: parent.width - figure.width - 8 }
    Figure { id: figure; anchors.right: parent.right; font.pixelSize: 22 }
    ProgressBar { id: barItem; y: 30; width: parent.width; height: 7 }
}
