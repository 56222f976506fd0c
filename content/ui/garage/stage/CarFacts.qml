import QtQuick
import Kit

// The panel beside the car on a stage: its name, quarter mile and values. Children are stacked
// under those. Binds as a CarFacts.
Item {
    Script.type: "CarFacts"

    default property alias actions: actionColumn.data
    // Stacked in the top left corner of the stage.
    property alias notes: noteColumn.data

    anchors { fill: parent; margins: 16; topMargin: Theme.topBarHeight + Theme.gap }

    Column { id: noteColumn; spacing: 8 }
    Section {
        anchors.right: parent.right
        width: 340
        spacing: 3
        padding: 16

        Heading { id: nameText; width: parent.width; height: 34; font.pixelSize: 36 }
        Caption { id: originText; width: parent.width; color: Theme.accentLight; font.pixelSize: 14 }
        ValueRow { id: runText; visible: text !== ""; height: 36; icon: "flag-checkered"; label: qsTr("1/4 mile") }
        Repeater {
            id: helpers
            model: ["Power", "Torque", "Power_Per_Tone", "Mass"]

            StatBar {
                id: row
                Script.type: "CarInfoHolerGarage"

                required property string modelData
                readonly property string valueType: modelData
                readonly property Item carInfoHoler: row
                readonly property Item infoNameText: labelItem
                readonly property Item infoValueText: textItem
                // The figure that fills the bar, by the unit that ends the label.
                readonly property real fullScale: ({
                    "hp": 1500, "Nm": 1400, "ft-lb": 1030, "HP/T": 1200, "kg": 2800, "lbs": 6160
                })[label.match(/\((.*)\)/)?.[1]] ?? 1
                readonly property real share: Math.min(1, (parseFloat(text) || 0) / fullScale)

                width: actionColumn.width
                color: valueType === "Mass" ? Theme.steel : Theme.accent
                fill: valueType === "Mass" ? share : Math.sqrt(share)

                Behavior on fill { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
            }
        }
        Column { id: actionColumn; width: parent.width; topPadding: 10; spacing: 8 }
    }
}
