import QtQuick
import Kit

// A message with an OK button.
PackagePopup {
    Script.type: "SimplePopup"

    // Set for a failure.
    property bool alert: false

    accent: alert ? Theme.bad : Theme.accent
    closeOperation: "OnOk"
    frameWidth: 600
    actions: [PrimaryButton { width: 200; text: qsTr("OK"); onClicked: Script.call("OnOk") }]

    Paragraph { id: body; width: parent.width; color: Theme.softText; font.pixelSize: 20 }
}
