import QtQuick
import Kit
import "../clan"

// A clan on a leaderboard, under its crest. Binds as a LeaderboardClan.
LeaderboardRow {
    Script.type: "LeaderboardClan"

    readonly property Item avatar: crest

    picture: ClanAvatar { id: crest; anchors.fill: parent }
}
