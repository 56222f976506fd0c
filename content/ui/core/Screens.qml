import QtQuick
import Kit

// Holds a scene's screens and registers them by name. It brings the toast and the tooltip along.
Item {
    Script.type: "UIManager"

    anchors.fill: parent

    Toast {}
    Item {
        Script.type: "TooltipManager"

        anchors.fill: parent
        z: Theme.toastLayer

        TooltipBubble { id: tooltip }
    }
}
