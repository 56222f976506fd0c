import QtQuick
import Kit
import core

// Says why online races are out of reach, and offers to connect.
QuestionPopup {
    property alias icon: glyph.name
    property alias reason: reasonItem.text

    cancelText: qsTr("Not now")

    Row {
        spacing: 24

        Icon { id: glyph; size: 84; color: Theme.accentLight }
        Paragraph {
            id: reasonItem
            anchors.verticalCenter: parent.verticalCenter
            width: 440
            font.pixelSize: 20
        }
    }
}
