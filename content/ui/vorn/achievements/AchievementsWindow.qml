import QtQuick
import Kit
import vorn.popups

// The player's achievements in three tabs: all of them, the open ones and the completed ones.
PackagePopup {
    id: root
    Script.type: "AchievementsWindow"

    readonly property Item scroller: list
    readonly property Item tabListener: tabs

    title: qsTr("Achievements")
    closeOperation: "CloseWindow"
    frameWidth: Math.min(1120, width - 2 * Theme.margin)

    TabRow {
        id: tabs
        Script.type: "AchievementsTabListener"

        readonly property var allTabs: [allTab, activeTab, completedTab]

        TabButton {
            id: allTab
            Script.type: "BraskButton, AchievementsTab"
            property string tabType: "ALL"
            text: qsTr("All")
            icon: "trophy-award"
            checkable: true
            checked: true
            group: tabs
        }
        TabButton {
            id: activeTab
            Script.type: "BraskButton, AchievementsTab"
            property string tabType: "ACTIVE"
            text: qsTr("In progress")
            icon: "clock-fast"
            checkable: true
            group: tabs
        }
        TabButton {
            id: completedTab
            Script.type: "BraskButton, AchievementsTab"
            property string tabType: "COMPLETED"
            text: qsTr("Completed")
            icon: "check-all"
            checkable: true
            group: tabs
        }
    }
    ScrollView {
        id: list
        Script.type: "AchievementScroller"

        readonly property int poolCount: 12

        width: parent.width
        height: Math.max(240, Math.min(480, root.height - 300))
        spacing: 10
        clip: true
        emptyIcon: "trophy-outline"
        emptyText: qsTr("Nothing here yet. Race, and your achievements will fill this list.")
    }
}
