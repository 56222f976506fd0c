import QtQuick
import Kit

Screen {
    Script.type: "EngineSwapScreen"

    viewCategory: "Upgrade"
    viewName: "EngineSwapScreen"

    Title {
        x: Theme.margin
        y: Theme.topBarHeight + Theme.gap
        text: qsTr("Engine swap")
        subtitle: qsTr("Add engines from your inventory")
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: Theme.margin
        spacing: Theme.gap

        Repeater {
            id: engineButtons
            model: 4

            EngineSwapButton {}
        }
    }
}
