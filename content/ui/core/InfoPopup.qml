import QtQuick
import Kit

Popup {
    Script.type: "InfoPopup"

    viewName: "InfoPopup"
    title: qsTr("Good to know")
    // A long text spreads sideways, or it would outgrow the screen.
    frameWidth: questionText.text.length > 800 ? 1160 : 760

    Paragraph { id: questionText }
}
