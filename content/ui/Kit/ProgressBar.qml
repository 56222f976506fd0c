import QtQuick
import Kit

// A slanted bar. Binds as a ui::Image (`fill`, `color`) or as a ui::Slider (`from`, `to`, `value`).
Item {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0
    property real fill: to !== from ? (value - from) / (to - from) : 0
    // A second bar behind the first, such as the value after an upgrade.
    property alias previewFill: preview.fill
    property alias previewColor: preview.color
    property color color: Theme.accent

    implicitWidth: 240
    implicitHeight: 10

    Plate { anchors.fill: parent; slant: bar.slant; color: "#26C8D6FF" }
    Plate { id: preview; anchors.fill: parent; slant: bar.slant; fill: 0; color: Theme.good }
    Plate {
        id: bar
        anchors.fill: parent
        slant: Math.max(3, height * Theme.lean)
        fill: root.fill
        horizontal: true
        color: root.color
        color2: Qt.lighter(root.color, 1.25)
    }
}
