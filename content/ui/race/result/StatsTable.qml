import QtQuick
import Kit
import "../hud"

// The player's time slip.
RaceView {
    id: root

    property alias rows: rows

    viewName: "Stats"

    Column {
        width: root.width

        Repeater {
            id: rows
            model: [["timer", qsTr("60 ft time")], ["speedometer", qsTr("60 ft speed")],
                    ["timer", qsTr("0-100 km/h")], ["timer", qsTr("0-200 km/h")],
                    ["timer", qsTr("80-160 km/h")], ["timer", qsTr("100-200 km/h")],
                    ["flag-checkered", qsTr("Finish speed")]]

            ValueRow {
                required property var modelData

                height: 63
                icon: modelData[0]
                label: modelData[1]
                labelItem.font.pixelSize: 19
                textItem.font.pixelSize: 29
            }
        }
    }
}
