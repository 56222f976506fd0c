import QtQuick
import Kit
import core
import "../hud"

CharacterPopup {
    Script.type: "FailStartPopup"
    viewName: "FailStartPopup"
    title: qsTr("False start")
    accent: Theme.bad
    question: qsTr("You jumped the lights, so this one is over. Next time, launch on green.")
    cancelText: qsTr("Continue")

    RaceView {
        viewName: "FailStartWatchAd"
        width: parent.width
        height: 72

        Strip { anchors.fill: parent }
        Picture { x: 24; y: 8; width: 56; height: 56; picture: "Items/Video" }
        Label { x: 94; height: parent.height; text: qsTr("Watch an ad to run the same race again.") }
    }

    actions: AdButton { id: watchAdButton; text: qsTr("Race again") }
}
