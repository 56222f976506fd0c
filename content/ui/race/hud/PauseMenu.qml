import QtQuick
import Kit

Item {
    property alias resumeButton: resumeButton
    property alias homeButton: homeButton

    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
    }

    Panel {
        anchors.centerIn: parent
        width: 420
        height: 284
        cut: 22
        borderColor: Theme.brightLine

        Title { x: 40; y: 28; text: qsTr("Paused") }

        Column {
            x: 40
            y: 100
            spacing: 16

            PrimaryButton { id: resumeButton; width: 340; height: 66; icon: "play"; text: qsTr("Resume"); goesBack: true }
            SecondaryButton { id: homeButton; width: 340; height: 66; icon: "home"; text: qsTr("Leave race") }
        }
    }
}
