import QtQuick
import Kit
import core

Popup {
    Script.type: "TestDrivePopup"

    viewName: "TestDrivePopup"
    title: qsTr("Test drive")
    frameWidth: 720
    cancelText: qsTr("Cancel")
    actions: AdButton { id: actionButton; text: qsTr("Watch an ad and drive") }

    Row {
        spacing: 20

        Picture { width: 96; height: 96; picture: "Items/Flag" }
        Paragraph {
            anchors.verticalCenter: parent.verticalCenter
            width: 540
            text: qsTr("Take this car down the strip before you decide. It costs no fuel and no wear.")
            font.pixelSize: 20
        }
    }
    Caption { text: qsTr("Distance") }
    GroupButtons {
        id: groupButtonsSelector
        labels: [qsTr("1/8 mile"), qsTr("1/4 mile"), qsTr("1/2 mile"), qsTr("1 mile")]
        tabWidth: 168
    }
}
