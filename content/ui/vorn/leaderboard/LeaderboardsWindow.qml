import QtQuick
import Kit
import "../popups"

// The package's leaderboards: racers by experience at the top, around the player and among
// friends, the week's wins, and the clans. Binds as a LeaderboardWindow.
PackagePopup {
    id: root

    Script.type: "LeaderboardWindow"

    readonly property Item tabListener: tabs
    readonly property Item profileScroller: playerList
    readonly property Item clanScroller: clanList
    readonly property Item versionTitle: versionLabel
    readonly property Item timerLabel: resetLabel
    readonly property Item timerContainer: resetBox

    title: qsTr("Leaderboards")
    closeOperation: "CloseWindow"
    frameWidth: 1100

    component BoardTab: TabButton {
        Script.type: "BraskButton, LeaderboardTab"
        checkable: true
        group: tabs
        padding: 22
    }

    TabRow {
        id: tabs

        Script.type: "LeaderboardTabListener"

        BoardTab {
            objectName: "topTab"
            property string tabType: "PLAYERS"; property string tabView: "TOP"
            property string statisticName: "PlayerExp"; property string titleText: qsTr("Top racers")
            property int maxCount: 50
            icon: "trophy"
            checked: true
        }
        BoardTab {
            objectName: "aroundTab"
            property string tabType: "PLAYERS"; property string tabView: "AROUND"
            property string statisticName: "PlayerExp"; property string titleText: qsTr("Around me")
            property int maxCount: 20
            icon: "map-marker"
        }
        BoardTab {
            objectName: "friendsTab"
            property string tabType: "FRIENDS"; property string tabView: "TOP"
            property string statisticName: "PlayerExp"; property string titleText: qsTr("Friends")
            property int maxCount: 50
            icon: "account-multiple"
        }
        BoardTab {
            objectName: "winsTab"
            property string tabType: "PLAYERS"; property string tabView: "TOP"
            property string statisticName: "WinW"; property string titleText: qsTr("Week's wins")
            property int maxCount: 50
            icon: "star"
        }
        BoardTab {
            objectName: "clansTab"
            property string tabType: "CLANS"; property string tabView: "AROUND"
            property string statisticName: "ClanExp"; property string titleText: qsTr("Clans")
            property int maxCount: 50
            icon: "shield"
        }
    }

    Item {
        width: parent.width
        height: 400

        ScrollView {
            id: playerList
            Script.type: "PlayerLeaderboardScroller"
            readonly property int poolCount: 14
            anchors.fill: parent
            spacing: 8
            clip: true
            emptyIcon: "trophy"
            emptyText: qsTr("Nobody is on this board yet. Race to be the first!")
        }
        ScrollView {
            id: clanList
            Script.type: "ClanLeaderboardScroller"
            readonly property int poolCount: 14
            anchors.fill: parent
            spacing: 8
            clip: true
            visible: false
            emptyIcon: "shield"
            emptyText: qsTr("No clan is on this board yet.")
        }
    }
    Item {
        width: parent.width
        height: 40

        Caption { id: versionLabel; anchors.verticalCenter: parent.verticalCenter; color: Theme.steel }
        Row {
            id: resetBox
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8
            visible: false

            Icon { name: "timer"; size: 22; color: Theme.accentLight; anchors.verticalCenter: parent.verticalCenter }
            Figure { id: resetLabel; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
