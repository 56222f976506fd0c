import QtQuick
import Kit

// One item, large, under a title.
PackagePopup {
    Script.type: "ItemPopup"
    closeOperation: "OnOk"
    frameWidth: 620
    actions: [PrimaryButton { width: 200; text: qsTr("OK"); onClicked: Script.call("OnOk") }]

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220; height: 220
        cut: 16

        Picture { id: itemIcon; anchors { fill: parent; margins: 24 } }
    }
}
