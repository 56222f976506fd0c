import QtQuick
import Kit
import vorn.popups

// The queues in which a player can look for opponents.
PackagePopup {
    Script.type: "MatchmakingWindow"

    closeOperation: "OnClose"
    title: qsTr("Matchmaking")
    frameWidth: 760

    Caption {
        width: parent.width
        text: qsTr("Pick a queue and wait for rivals")
    }
    Item {
        width: parent.width
        height: 300

        ScrollView {
            id: scroller

            Script.type: "MatchmakingScroller"

            property int poolCount: 10

            anchors.fill: parent
            spacing: 10
            emptyIcon: "sword"
            emptyText: qsTr("No queue is open right now.")
        }
    }
}
