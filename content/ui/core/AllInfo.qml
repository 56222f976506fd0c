import QtQuick
import Kit

// The data sheet of the car on show. The scene's top bar closes it.
Page {
    Script.type: "AllInfo"

    property bool changeCar: false

    viewCategory: "Shared"
    viewName: "All_Info"
    title: qsTr("Data sheet")
    z: Theme.barLayer - 1

    Column {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1500)
        spacing: Theme.gap

        ScrollView {
            id: scrollRect
            width: parent.width
            height: Theme.touchSize
            horizontal: true

            TabRow {
                id: tabs

                Repeater {
                    id: helperCategories
                    model: ["General", "Engine", "Gearbox", "Drivetrain", "Suspension", "Tires",
                            "Chassis", "Performance"]

                    TabButton {
                        id: tab

                        Script.type: "SelectInfoCategoryButton"

                        required property string modelData
                        readonly property string type: modelData
                        readonly property Item button: tab
                        readonly property Item categoryText: textItem

                        width: (sheet.width + tabs.spacing) / Math.max(1, helperCategories.count) - tabs.spacing
                    }
                }
            }
        }
        // As tall as the rows of the category on show, so a short one leaves no empty glass.
        Panel {
            id: table

            readonly property int rowHeight: 58
            readonly property int shown: {
                const items = rows.visibleChildren
                let count = 0
                for (let i = 0; i < items.length; ++i) count += items[i].valueText ? 1 : 0
                return count
            }

            width: parent.width
            height: Math.min(sheet.parent.height - Theme.touchSize - sheet.spacing,
                             Math.ceil(Math.max(shown, 2) / rows.columns) * rowHeight + 32)

            Grid {
                id: rows
                anchors { fill: parent; margins: 32; topMargin: 16; bottomMargin: 16 }
                columns: 2
                columnSpacing: 48

                Repeater {
                    id: allInfoHolders
                    model: 18

                    ValueRow {
                        Script.type: "AllInfoHolder"

                        readonly property Item valueText: textItem
                        readonly property Item valueNameText: labelItem
                        readonly property Item iconImage: iconItem

                        width: (rows.width - rows.columnSpacing) / 2
                        height: Math.min(table.rowHeight, rows.height / Math.ceil(Math.max(table.shown, 2) / rows.columns))
                    }
                }
            }
        }
    }
}
