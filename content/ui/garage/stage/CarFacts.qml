import QtQuick
import Kit

// What stands around the car on a stage: its name at the top left and a panel of its values at the
// right. Children are stacked in that panel, under the values. Binds as a CarFacts.
Item {
    id: root
    Script.type: "CarFacts"

    default property alias actions: actionColumn.data
    // Stand under the name.
    property alias notes: noteColumn.data
    readonly property real panelWidth: 330

    anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBarHeight + 16 }

    Column {
        id: noteColumn
        width: root.width - root.panelWidth - Theme.margin
        spacing: 4

        Heading {
            id: nameText
            width: parent.width
            font.pixelSize: 50
            style: Text.Raised
            styleColor: Theme.night
        }
        Row {
            spacing: 8

            Strip {
                width: originText.width + 36
                height: 34
                edgeColor: Theme.accent

                Caption { id: originText; x: 20; height: parent.height; color: Theme.softText }
            }
            Strip {
                visible: runText.text !== ""
                width: runText.x + runText.width + 20
                height: 34

                Icon { x: 16; y: 7; size: 20; name: "flag-checkered"; color: Theme.accentLight }
                Caption { id: runLabel; x: 42; height: parent.height; text: qsTr("1/4 mile") }
                Figure { id: runText; x: 52 + runLabel.width; height: parent.height; font.pixelSize: 20 }
            }
        }
    }
    Section {
        anchors.right: parent.right
        width: root.panelWidth
        spacing: 6
        padding: 16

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
        Column { id: actionColumn; width: parent.width; topPadding: 12; spacing: 8 }
    }
}
