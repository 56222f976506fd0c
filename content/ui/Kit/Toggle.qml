import QtQuick
import Kit

// An on/off switch with an optional text at its right.
Tappable {
    id: root

    property alias text: label.text
    property alias plate: track

    checkable: true
    implicitWidth: track.width + (text ? label.implicitWidth + Theme.gap : 0)
    implicitHeight: Theme.touchSize

    Plate {
        id: track
        y: (root.height - height) / 2
        width: 68
        height: 30
        slant: 6
        color: root.checked ? Theme.accent : Theme.well
        borderColor: Theme.brightLine

        Plate {
            x: root.checked ? 35 : 4
            y: 4
            width: 29
            height: 22
            slant: 4.5
            color: root.checked ? Theme.text : Theme.steel

            Behavior on x { NumberAnimation { duration: 90 } }
        }
    }
    Label { id: label; x: track.width + Theme.gap; height: root.height }
}
