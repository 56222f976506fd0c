import QtQuick
import Kit

// Explains its parent while it is pressed or pointed at. Not for a parent that takes taps itself.
PointerArea {
    Script.type: "TooltipTrigger"

    property string header
    property string content
    property bool showOnEnter: true

    anchors.fill: parent
}
