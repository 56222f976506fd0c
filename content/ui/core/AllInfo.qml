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
        // Fills the page on every category, so switching tabs never resizes the glass. A short
        // category takes one column of taller rows with bigger figures; a long one takes two.
        Panel {
            id: table

            readonly property int rowHeight: 128
            readonly property int shown: {
                const items = rows.visibleChildren
                let count = 0
                for (let i = 0; i < items.length; ++i) count += items[i].valueText ? 1 : 0
                return count
            }
            readonly property int lines: Math.ceil(Math.max(shown, 1) / rows.columns)

            width: parent.width
            height: sheet.parent.height - Theme.touchSize - sheet.spacing - Theme.gap

            Grid {
                id: rows
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 32 }
                columns: table.shown > 6 ? 2 : 1
                columnSpacing: 48

                Repeater {
                    id: allInfoHolders
                    model: 18

                    ValueRow {
                        Script.type: "AllInfoHolder"

                        readonly property Item valueText: textItem
                        readonly property Item valueNameText: labelItem
                        readonly property Item iconImage: iconItem
                        readonly property bool tall: height >= 72

                        width: (rows.width - rows.columnSpacing * (rows.columns - 1)) / rows.columns
                        height: Math.min(table.rowHeight, (table.height - 32) / table.lines)
                        textItem.font.pixelSize: tall ? 28 : 22
                        labelItem.font.pixelSize: tall ? 18 : 16
                        iconItem.size: tall ? 26 : 22
                    }
                }
            }
        }
    }
}
