import QtQuick
import Kit
import "../popups"

// One battle pass in four sections: its levels, its bank, its tasks and its tickets.
PackagePopup {
    id: root
    Script.type: "BattlePassWindow"

    readonly property Item tabListener: tabs
    readonly property Item levelDrawer: levels
    readonly property Item bankDrawer: bank
    readonly property Item tasksDrawer: tasks
    readonly property Item ticketsDrawer: tickets

    title: levels.passName !== "" ? levels.passName : qsTr("Battle pass")
    closeOperation: "CloseWindow"
    frameWidth: 1180
    spacing: 14

    TabRow {
        id: tabs
        Script.type: "BattlePassTabListener"

        readonly property Item toggleGroup: tabs
        readonly property var allTabs: [levelsTab, bankTab, tasksTab, ticketsTab]

        TabButton { id: levelsTab; Script.type: "BraskButton, BattlePassTab"; property string tabType: "LEVELS"; text: qsTr("Levels"); icon: "star"; checkable: true; checked: true; group: parent }
        TabButton { id: bankTab; Script.type: "BraskButton, BattlePassTab"; property string tabType: "BANK"; text: qsTr("Bank"); icon: "bank"; checkable: true; group: parent }
        TabButton { id: tasksTab; Script.type: "BraskButton, BattlePassTab"; property string tabType: "TASKS"; text: qsTr("Tasks"); icon: "clipboard-check"; checkable: true; group: parent }
        TabButton { id: ticketsTab; Script.type: "BraskButton, BattlePassTab"; property string tabType: "TICKETS"; text: qsTr("Tickets"); icon: "ticket"; checkable: true; group: parent }
    }
    LoadArea {
        id: sections
        width: parent.width
        height: 446

        LevelTree { id: levels; anchors.fill: parent; visible: false }
        BankDrawer { id: bank; anchors.fill: parent; visible: false }
        TasksDrawer { id: tasks; anchors.fill: parent; visible: false }
        TicketsDrawer { id: tickets; anchors.fill: parent; visible: false }
    }
}
