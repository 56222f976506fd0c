import QtQuick
import Kit
import core
import menu

PicturePopup {
    Script.type: "JoinDiscordPopup"

    viewName: "JoinDiscordPopup"
    title: qsTr("Join the crew")
    picture: "Banners/Discord"
    question: qsTr("Swap tunes, find rivals and hear about new cars first, with the other racers on Discord.")
    cancelText: qsTr("Later")
    accent: "#5865F2"
    actions: DiscordButton {}
}
