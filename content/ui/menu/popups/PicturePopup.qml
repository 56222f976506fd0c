import QtQuick
import Kit
import core
import menu

// A popup with an illustration beside its text and any further children.
Popup {
    id: root

    default property alias details: column.data
    property alias picture: art.picture
    property alias question: questionItem.text
    property alias actionText: actionItem.text
    property alias questionText: questionItem
    property alias actionButton: actionItem

    frameWidth: 740
    actions: PrimaryButton { id: actionItem; visible: text !== "" }

    Row {
        spacing: 24

        Shine {
            anchors.verticalCenter: parent.verticalCenter
            width: 220
            color: root.accent

            Picture { id: art; anchors { fill: parent; margins: 28 } }
        }
        Column {
            id: column
            anchors.verticalCenter: parent.verticalCenter
            width: root.frameWidth - 308
            spacing: 16

            Paragraph { id: questionItem; font.pixelSize: 20 }
        }
    }
}
