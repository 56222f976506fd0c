import QtQuick
import Kit

// The data sheet of the car on show. The scene's top bar closes it.
Screen {
    Script.type: "AllInfo"

    property bool changeCar: false

    viewCategory: "Shared"
    viewName: "All_Info"
    showPreset: "Slide/Bottom"
    z: Theme.barLayer - 1

    Backdrop { anchors.topMargin: -parent.height / 8 }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: Theme.topBarHeight / 2 }
        width: 1120
        spacing: Theme.gap

        Title { text: qsTr("Data sheet") }
        ScrollView {
            id: scrollRect
            width: parent.width
            height: Theme.touchSize
            horizontal: true

            TabRow {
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

                        width: 145
                    }
                }
            }
        }
        Panel {
            width: parent.width
            height: 460

            Grid {
                x: 32
                y: 16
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

                        width: 504
                        height: 47
                    }
                }
            }
        }
    }
}
