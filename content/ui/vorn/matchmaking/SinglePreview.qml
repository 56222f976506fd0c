import QtQuick
import Kit
import vorn.popups

// Every player of a match, side by side.
PackagePopup {
    Script.type: "SinglePreview"

    closeOperation: "StartMatch"
    title: qsTr("Match found")
    accent: Theme.good
    frameWidth: 860
    actions: [PrimaryButton { width: 220; icon: "flag-checkered"; text: qsTr("Start"); onClicked: Script.call("StartMatch") }]

    Flow {
        id: root
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Math.max(1, children.length) * 192 - 12)
        spacing: 12
    }
}
