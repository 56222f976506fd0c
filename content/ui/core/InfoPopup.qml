import QtQuick
import Kit

Popup {
    Script.type: "InfoPopup"

    viewName: "InfoPopup"
    title: qsTr("Good to know")
    frameWidth: 760

    Paragraph { id: questionText }
}
