import QtQuick
import Kit
import core

// A row of options with a marker that slides to the chosen one. Binds as a ChoiceRow.
Item {
    id: root
    Script.type: "ChoiceRow"

    property var labels: []
    // A second line for each option, in a row that is tall enough.
    property var notes: []
    // The option under the marker; a fraction while it slides.
    property real markerPlace: 0
    readonly property real slant: Math.min(height, 80) * Theme.lean
    readonly property real step: (width - slant + 4) / labels.length

    implicitWidth: 560
    implicitHeight: Theme.touchSize

    Repeater {
        id: buttons
        model: root.labels

        ChoiceButton {
            id: button

            required property string modelData
            required property int index

            x: index * root.step
            width: root.step + root.slant - 4
            height: root.height
            text: modelData
            font.pixelSize: note.text ? 32 : 20
            textItem.height: note.text ? height - 26 : height

            Caption {
                id: note
                anchors.horizontalCenter: parent.horizontalCenter
                y: button.height / 2 + 10
                text: root.notes[button.index] ?? ""
                color: button.selected ? Theme.text : Theme.steel
                font.pixelSize: 14
            }
        }
    }
    Plate {
        x: root.markerPlace * root.step
        y: root.height - height
        width: root.step - 3
        height: 4
        slant: 1
        color: Theme.text
    }
}
