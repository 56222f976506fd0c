import QtQuick
import Kit
import core
import online

// Who has won the most races this month, this week and today.
Page {
    Script.type: "LeaderboardsScreen"

    readonly property Item leaderboardWindow: window
    readonly property Item topButtons: topTabs
    readonly property Item bottomButtons: bottomTabs

    viewCategory: "Social"; viewName: "Leaderboards"
    title: qsTr("Leaderboards")
    subtitle: qsTr("Races won online and off")

    Row {
        id: tabsLine
        width: parent.width
        spacing: 24

        GroupButtons { id: bottomTabs; tabWidth: 160; labels: [qsTr("Month"), qsTr("Week"), qsTr("Day")] }
        GroupButtons { id: topTabs; tabWidth: 160; labels: [qsTr("Around me"), qsTr("Top"), qsTr("Friends")] }
    }
    Item {
        id: window

        Script.type: "BraskLeaderboardWindow"

        readonly property Item profileScroller: list
        readonly property Item timerObj: resetLine
        property Component entryTemplate: LeaderboardRow {}

        anchors { fill: parent; topMargin: tabsLine.height + 16 }

        Row {
            id: resetLine
            anchors { right: parent.right; bottom: parent.bottom }
            height: 40
            spacing: 10
            visible: false

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 24; color: Theme.steel }
            Caption { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Resets in") }
            TimerText { id: timer; anchors.verticalCenter: parent.verticalCenter }
        }
        ScrollView {
            id: list

            Script.type: "PlayerLeaderboardScroller"

            readonly property int poolCount: 30

            anchors { fill: parent; bottomMargin: 52 }
            spacing: 8
            clip: true
            emptyIcon: "trophy"
            emptyText: qsTr("Nobody is on this board yet. Win a race to be the first.")
        }
    }
}
