import QtQuick
import Kit
import core
import menu

Page {
    Script.type: "LuckyWheelContentScreen"

    viewCategory: "Main"; viewName: "LuckyWheelContent"
    title: qsTr("Engines on the wheel")
    backdrop.color2: "#7D5AF3"
    header: TabRow {
        IconButton { id: leftArrowButton; icon: "chevron-left" }
        Repeater {
            id: paginationButtons
            model: 5

            ChoiceButton {
                required property int index

                width: 70
                opacity: 1
                text: index + 1
            }
        }
        IconButton { id: rightArrowButton; icon: "chevron-right" }
    }

    EngineRow {
        id: columnNames
        heading: true
        infoTexts: [qsTr("Engine"), qsTr("Chance"), qsTr("Power"), qsTr("Size"), qsTr("Cylinders"),
                    qsTr("Induction"), qsTr("Fuel"), qsTr("RPM"), qsTr("Inertia")]
    }
    ScrollView {
        id: info

        Script.type: "EngineWheelInfoHolder"

        property Component rowTemplate: EngineRow {}

        anchors { fill: parent; topMargin: columnNames.height + 4 }
        spacing: 4
    }
}
