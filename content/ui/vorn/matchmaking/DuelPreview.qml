import QtQuick
import Kit
import vorn.popups

// A duel's two players face to face.
PackagePopup {
    Script.type: "DuelPreview"

    readonly property var playersPreview: [first, second]

    closeOperation: "StartMatch"
    title: qsTr("Rival found")
    accent: Theme.good
    frameWidth: 620
    actions: [PrimaryButton { width: 220; icon: "flag-checkered"; text: qsTr("Start"); onClicked: Script.call("StartMatch") }]

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        SinglePlayer { id: first }
        Figure {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -20
            text: qsTr("VS")
            color: Theme.accent
            font.pixelSize: 56
        }
        SinglePlayer { id: second }
    }
}
