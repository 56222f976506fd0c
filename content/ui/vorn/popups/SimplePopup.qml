import QtQuick
import Kit

// A message with an OK button.
PackagePopup {
    Script.type: "SimplePopup"
    closeOperation: "OnOk"
    frameWidth: 600
    actions: [PrimaryButton { width: 200; text: qsTr("OK"); onClicked: Script.call("OnOk") }]

    Paragraph { id: body; width: parent.width; color: Theme.softText; font.pixelSize: 20 }
}
