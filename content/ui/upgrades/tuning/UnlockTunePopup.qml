import QtQuick
import Kit
import core

QuestionPopup {
    Script.type: "UnlockTunePopup"
    viewName: "UnlockTune"
    title: qsTr("Unlock tuning")
    actionText: qsTr("Unlock")
    cancelText: qsTr("Not now")

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 36

        Picture { id: unlockImage; width: 150; height: 150 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Caption { text: qsTr("Once, for this car") }
            PriceTag { id: holderPrice; size: 40 }
        }
    }
}
