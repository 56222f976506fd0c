import QtQuick
import Kit

// The layout for a BaseBraskPopup: a text, any further children and an optional action button.
Popup {
    property alias question: questionItem.text
    property alias actionText: actionItem.text
    property alias questionText: questionItem
    property alias actionButton: actionItem

    actions: PrimaryButton { id: actionItem; visible: text !== "" }

    Paragraph { id: questionItem; visible: text !== ""; font.pixelSize: 20 }
}
