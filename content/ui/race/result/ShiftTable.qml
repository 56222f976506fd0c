import QtQuick
import Kit
import "../hud"

// The launch and the shifts, with their verdicts.
RaceView {
    id: root

    property alias rows: rows
    readonly property var fades: Array.from({ length: rows.count }, (_, row) => rows.itemAt(row)?.fade)
    // The right edges of the three columns of figures.
    readonly property var columns: [232, 334, 420]

    viewName: "ShiftInfo"

    component Cell: Figure {
        property int column

        x: root.columns[column] - width
        width: 90
        height: parent.height
        horizontalAlignment: Text.AlignRight
        font.pixelSize: 21
    }

    Caption { x: 12; height: 30; text: qsTr("Gear") }

    Repeater {
        model: [qsTr("RPM"), qsTr("km/h"), qsTr("Time")]

        Caption {
            required property int index
            required property string modelData

            x: root.columns[index] - width
            height: 30
            text: modelData
        }
    }

    Column {
        y: 34

        Repeater {
            id: rows
            model: 10

            Item {
                Script.type: "HolderShiftInfo"

                property alias fade: fade

                width: root.width
                height: 42

                View {
                    id: fade
                    anchors.fill: parent
                    visible: false

                    Rectangle { id: holderImage; anchors.fill: parent; color: "#10C8D6FF" }
                    Figure { id: gearNumberText; x: 12; height: parent.height; font.pixelSize: 26 }

                    Plate {
                        id: shiftHolderImage
                        x: 48; y: 8
                        width: 104; height: 26
                        slant: height * Theme.lean

                        Heading { id: gearShiftText; anchors.centerIn: parent; color: Theme.night; font.pixelSize: 19 }
                    }

                    Cell { id: rpmText; column: 0 }
                    Cell { id: speedText; column: 1 }
                    Cell { id: timeText; column: 2 }
                }
            }
        }
    }
}
