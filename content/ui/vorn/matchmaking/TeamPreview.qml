import QtQuick
import Kit
import vorn.popups

// A team match: one column for each team.
PackagePopup {
    Script.type: "TeamPreview"

    closeOperation: "StartMatch"
    title: qsTr("Teams are set")
    accent: Theme.good
    frameWidth: 900
    actions: [PrimaryButton { width: 220; icon: "flag-checkered"; text: qsTr("Start"); onClicked: Script.call("StartMatch") }]

    Row {
        id: root
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 28
    }
}
