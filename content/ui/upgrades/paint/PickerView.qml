import QtQuick
import Kit

// The colour picker that all design screens share, over a row of ready-mixed colours.
View {
    readonly property alias picker: pickerItem

    viewCategory: "Paint"
    viewName: "ColorPicker"
    anchors { right: parent.right; rightMargin: Theme.margin }
    y: Theme.topBarHeight + Theme.margin + Theme.touchSize + 8
    width: 320
    height: 328
    visible: false

    Panel { anchors.fill: parent }
    ColorPicker { id: pickerItem; x: 16; y: 18; width: 288; height: 192 }
    Grid {
        x: 16
        y: 220
        columns: 6

        Repeater {
            model: ["#D0161D", "#F2690F", "#F5C400", "#4FB81C", "#0E6B5C", "#12B5C9",
                    "#1656D8", "#6A2CC0", "#F0409A", "#F2F2EE", "#7C848C", "#101216"]

            Tappable {
                id: pot

                required property color modelData

                objectName: "presetColor"
                width: Theme.touchSize
                height: Theme.touchSize
                onClicked: {
                    pickerItem.color = modelData
                    pickerItem.committed()
                }

                Plate {
                    anchors { fill: parent; margins: 4 }
                    cut: 7
                    color: pot.modelData
                    borderColor: Qt.colorEqual(pickerItem.color, pot.modelData) ? Theme.text : Theme.brightLine
                    borderWidth: Qt.colorEqual(pickerItem.color, pot.modelData) ? 3 : 1
                }
            }
        }
    }
}
