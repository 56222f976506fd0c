import QtQuick
import Kit

// A question answered yes or no; closing it is a no.
PackagePopup {
    Script.type: "YesNoPopup"
    closeOperation: "OnNo"
    frameWidth: 620
    actions: [
        SecondaryButton { width: 200; text: qsTr("No"); soundType: "ClickCancel"; onClicked: Script.call("OnNo") },
        PrimaryButton { width: 200; text: qsTr("Yes"); onClicked: Script.call("OnYes") }
    ]

    Paragraph { id: body; width: parent.width; color: Theme.softText; font.pixelSize: 20 }
}
