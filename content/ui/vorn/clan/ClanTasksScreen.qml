import QtQuick
import Kit

// The clan's tasks with the time to the next fresh set. Binds as a ClanTasksScreen.
ClanPage {
    Script.type: "ClanTasksScreen"

    readonly property Item scroller: list
    readonly property Item resetDateTitle: resetLabel

    visible: false
    title: qsTr("Clan tasks")
    subtitle: qsTr("Every member adds to them")
    header: [
        Row {
            spacing: 8
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 26; color: Theme.steel }
            Figure { id: resetLabel; objectName: "resetDate"; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 24 }
        },
        SecondaryButton { objectName: "resetTasks"; icon: "refresh"; text: qsTr("New tasks"); onClicked: Script.call("ResetTasksHandler") }
    ]

    ScrollView {
        id: list

        Script.type: "ClanTasksScroller"

        readonly property int poolCount: 10

        anchors.fill: parent
        spacing: 10
        clip: true
        emptyIcon: "clipboard-check"
        emptyText: qsTr("The clan has no tasks right now.")
    }
}
