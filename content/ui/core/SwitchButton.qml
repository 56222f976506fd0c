import QtQuick
import Kit

// A switch that code turns on and off. Binds as a ToggleButton.
Toggle {
    id: root

    Script.type: "ToggleButton"

    checkable: false
    checked: selectedObj.visible

    Item { id: selectedObj; visible: false }
}
