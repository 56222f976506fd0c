import QtQuick
import Kit

CharacterPopup {
    Script.type: "SamplePopup"

    viewName: "SamplePopup"
    title: qsTr("The rules")
    frameWidth: 900
    actions: PrimaryButton { id: okButton; text: qsTr("OK") }

    Paragraph { id: infoText }
}
