import QtQuick
import Kit

// The layout for a BraskPopup: the manager stands beside what she says and any further children.
Popup {
    id: root

    default property alias speech: speechColumn.data
    property alias question: questionItem.text
    property alias portrait: portraitItem.picture
    property alias questionText: questionItem
    property alias characterNameText: nameItem
    property alias characterStatsText: roleItem

    frameWidth: 780

    Row {
        spacing: 28

        Plate {
            width: 190
            height: 232
            cut: 14
            color: Theme.alpha(root.accent, 0.04)
            color2: Theme.alpha(root.accent, 0.3)
            borderColor: Theme.line

            Picture { id: portraitItem; x: 5; y: 2; width: 180; height: 180; picture: "Vez" }
            Plate { y: 182; width: parent.width; height: 2; color: root.accent }
            Heading { id: nameItem; x: 14; y: 186; text: "Vez"; font.pixelSize: 22 }
            Caption { id: roleItem; x: 14; y: 210; text: qsTr("Manager"); font.pixelSize: 13 }
        }
        Column {
            id: speechColumn
            anchors.verticalCenter: parent.verticalCenter
            width: root.frameWidth - 282
            spacing: 16

            Paragraph { id: questionItem; visible: text !== ""; font.pixelSize: 20 }
        }
    }
}
