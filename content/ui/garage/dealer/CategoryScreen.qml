import QtQuick
import Kit

// The dealer's first screen: the ten classes, the electric cars and the legends.
Page {
    id: root
    Script.type: "SelectCarCategory"

    // A tablet gets wider cards, three to a line.
    property bool tablet: false

    viewCategory: "Showroom"
    viewName: "Select_Car_Category"
    title: qsTr("Choose a class")

    Grid {
        id: grid
        anchors.fill: parent
        columns: root.tablet && root.width < 1.5 * root.height ? 3 : 4
        spacing: Theme.gap

        Repeater {
            id: helpers
            model: ["Class_I", "Class_H", "Class_G", "Class_F", "Class_E", "Class_D", "Class_C",
                    "Class_B", "Class_A", "Class_X", "Electric", "Legendary"]

            CategoryCard {
                required property string modelData

                carType: modelData
                width: (grid.width + grid.spacing) / grid.columns - grid.spacing
                height: (grid.height + grid.spacing) * grid.columns / Math.max(1, helpers.count) - grid.spacing
            }
        }
    }
}
