import QtQuick
import Kit
import "../profile"

// A racer on a leaderboard; a tap on the picture opens their card. Binds as a LeaderboardUser.
LeaderboardRow {
    Script.type: "LeaderboardUser"

    readonly property Item avatar: playerPicture

    picture: PlayerAvatar { id: playerPicture; anchors.fill: parent }
}
