import QtQuick
import Kit

// A row of tabs with a marker that slides to the selected one. Binds as a GroupButtonsSelector.
Item {
    id: root

    Script.type: "GroupButtonsSelector"

    property var labels: []
    property real tabWidth: 190
    property real speedSelected: 0.25
    readonly property var buttons: Array.from({ length: tabs.count }, (_, i) => tabs.itemAt(i))

    implicitWidth: row.width
    implicitHeight: row.height

    TabRow {
        id: row

        Repeater {
            id: tabs
            model: root.labels

            ChoiceButton {
                Script.type: "ButtonBottomBarMain"

                required property string modelData

                width: root.tabWidth
                text: modelData
            }
        }
    }
    Item {
        id: containerSelected

        Plate { y: root.height - 4; width: root.tabWidth - 9; height: 4; slant: 1; color: Theme.accentLight }
    }
}
