import QtQuick
import Kit
import "../customisation"

// A tuning screen: its children are the rows of the panel at the right.
BoothScreen {
    default property alias rows: list.content
    // Stand at the foot of the panel, left of the reset button.
    property alias footer: footerRow.data
    readonly property alias resetButton: reset
    readonly property real coveredRight: visible ? (panel.width + Theme.margin) * reveal : 0

    viewCategory: "Tune"

    data: Panel {
        id: panel
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 500
        height: Math.min(parent.height - Theme.topBarHeight - 2 * Theme.margin, list.contentHeight + 98)

        ScrollView { id: list; anchors { fill: parent; margins: 20; topMargin: 14; bottomMargin: 84 } spacing: 2 }
        Divider { y: parent.height - 78 }
        Row { id: footerRow; x: 20; anchors.verticalCenter: reset.verticalCenter }
        SecondaryButton {
            id: reset
            objectName: "resetButton"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 12 }
            text: qsTr("Reset")
            icon: "backup-restore"
        }
    }
}
