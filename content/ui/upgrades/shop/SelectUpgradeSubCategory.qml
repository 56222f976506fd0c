import QtQuick
import Kit

Screen {
    Script.type: "SelectUpgradeSubCategory"

    property alias helpers: grid.buttons

    viewCategory: "Upgrade"
    viewName: "Select_Upgrade_Sub_Category"

    Title {
        id: titleText
        x: Theme.margin
        y: Theme.topBarHeight + Theme.gap
        subtitle: qsTr("Engine parts and power adders")
    }
    CategoryGrid {
        id: grid
        columns: 5
        types: ["TopEnd", "BottomEnd", "Electrical", "Fuelling", "Exahust", "ElectricEngine",
                "Turbo", "Supercharger", "Procharger", "Nos", "Meth", "Overcharge"]
    }
}
