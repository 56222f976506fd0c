import QtQuick
import Kit

// A line of text to write: saved, or given up.
PackagePopup {
    Script.type: "EditTextPopup"
    closeOperation: "NoHandler"
    frameWidth: 620
    actions: [
        SecondaryButton { width: 200; text: qsTr("Cancel"); soundType: "ClickCancel"; onClicked: Script.call("NoHandler") },
        PrimaryButton { width: 200; icon: "check"; text: qsTr("Save"); onClicked: Script.call("SaveHandler") }
    ]

    Input {
        id: input
        width: parent.width
        icon: "pencil"
        maximumLength: 120
        onAccepted: Script.call("SaveHandler")
    }
}
