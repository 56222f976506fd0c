import QtQuick
import Kit

Popup {
    Script.type: "CoomingSoonPopup"

    viewName: "CoomingSoonPopup"
    title: qsTr("Coming soon")
    actions: DiscordButton {}

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        height: 140
        picture: "Items/Repair"
    }
    Paragraph {
        id: questionText
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("The crew is still working on this one. Join the other racers on Discord to hear when it rolls out.")
    }
}
