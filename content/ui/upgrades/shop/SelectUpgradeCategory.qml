import QtQuick
import Kit

Screen {
    Script.type: "SelectUpgradeCategory"

    property alias helpers: grid.buttons

    viewCategory: "Upgrade"
    viewName: "Select_Upgrade_Category"

    Title {
        x: Theme.margin
        y: Theme.topBarHeight + Theme.gap
        text: qsTr("Upgrade shop")
        subtitle: qsTr("Choose what to work on")
    }
    Item {
        x: parent.width - width - Theme.margin
        y: Theme.topBarHeight + 16
        width: 300
        height: 104

        CardButton {
            id: hireMechanicBigButton
            anchors.fill: parent

            Picture { x: 8; y: 3; width: 100; height: 100; picture: "Mechanics/2" }
            Heading { x: 116; y: 12; text: qsTr("Mechanics"); font.pixelSize: 22 }
        }
        SecondaryButton {
            id: hireMechanicButton
            x: 112; y: 48
            width: 178
            height: Theme.touchSize
            text: qsTr("Hire")
            icon: "wrench"
            iconSize: 20
            font.pixelSize: 20
        }
        InfoButton { id: infoButton; x: parent.width - width }
    }
    CategoryGrid {
        id: grid
        columns: 4
        types: ["Engine", "Gearbox", "Tires", "Chassis", "Drivetrain", "Suspension", "Brakes", "EngineSwap"]
    }
}
