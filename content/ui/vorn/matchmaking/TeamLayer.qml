import QtQuick
import Kit

// One team of a team match: its name over its players.
Column {
    Script.type: "MatchmakingTeamLayer"

    spacing: 10

    Heading {
        id: teamLabel
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.accent
    }
    Row {
        id: playersRoot
        spacing: 12
    }
}
