import QtQuick
import Kit
import "../shop"

Popup {
    Script.type: "InfoEnginePopup"

    readonly property Item questionText: titleText
    property alias engineImage: showcase.image

    viewName: "EngineInfoPopup"
    frameWidth: 680

    Row {
        spacing: 28

        Showcase { id: showcase; width: 250; height: facts.height }
        Column {
            id: facts

            Repeater {
                id: infoTexts
                model: ["cube-outline", "engine", "fan", "gas-station", "flash", "gauge", "autorenew"]

                Label {
                    width: 338
                    height: 42
                    leftPadding: 36

                    Icon { y: 10; name: modelData; size: 22; color: Theme.steel }
                    Divider { y: parent.height - 1 }
                }
            }
        }
    }
}
