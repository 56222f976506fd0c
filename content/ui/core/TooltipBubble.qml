import QtQuick
import Kit

// Hangs below the pointer; see TooltipTrigger.
View {
    id: root

    Script.type: "Tooltip"

    property int characterWrapLimit: 40
    property bool limitsWidth: false

    viewCategory: "Shared"
    viewName: "Tooltip"
    visible: false
    width: lines.width + 32
    height: lines.height + 48

    Plate {
        anchors { fill: parent; topMargin: 24 }
        cut: 8
        color: "#FA26304A"
        borderColor: Theme.brightLine
    }
    Column {
        id: lines
        x: 16
        y: 36
        spacing: 2

        Heading { id: headerText; font.pixelSize: 20; color: Theme.accentLight }
        Paragraph {
            id: contentText
            width: root.limitsWidth ? 340 : implicitWidth
            font.pixelSize: 16
        }
    }
}
