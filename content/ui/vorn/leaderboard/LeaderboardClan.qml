import QtQuick
import Kit

// A clan on a leaderboard, under its crest. Binds as a LeaderboardClan.
LeaderboardRow {
    Script.type: "LeaderboardClan"

    picture: Item {
        anchors.fill: parent

        Plate { anchors.fill: parent; cut: 10; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.brightLine }
        Icon { anchors.centerIn: parent; name: "shield"; size: 34; color: Theme.accentLight }
    }
}
