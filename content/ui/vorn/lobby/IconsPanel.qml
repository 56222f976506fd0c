import QtQuick
import Kit
import vorn.badges

// The lobby's menu along the foot of the screen, and the way into the game. A feature's button
// shows only while its window exists.
Item {
    Script.type: "IconsPanel"

    property string gameScene: "Garage"

    anchors.fill: parent

    Strip {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 118
    }
    // Where the menu may run: from the left margin up to the race button.
    Item {
        id: lane
        anchors { left: parent.left; leftMargin: Theme.margin; right: playButton.left; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 16 }
        height: menu.height
    }
    ScrollArea {
        id: menuArea

        // A step of the menu: a button and the gap after it.
        readonly property real step: 98 + menu.spacing
        readonly property bool overflows: menu.width > lane.width
        readonly property bool atStart: contentX <= 1
        readonly property bool atEnd: contentX >= contentWidth - width - 1

        function page(direction) {
            const shown = Math.max(1, Math.floor((width + menu.spacing) / step) - 1)
            const target = contentX + direction * shown * step
            contentX = Math.max(0, Math.min(contentWidth - width, Math.round(target / step) * step))
        }

        horizontal: true
        // Room under the buttons for the scroll bar.
        anchors { left: lane.left; bottom: lane.bottom; bottomMargin: -8 }
        // Whole buttons only: an overflowing menu ends on a button's edge, before its arrows.
        width: overflows ? Math.max(step - menu.spacing, Math.floor((lane.width - 2 * (moreLeft.width + menu.spacing) + menu.spacing) / step) * step - menu.spacing) : lane.width
        height: menu.height + 8
        contentWidth: menu.width
        interactive: overflows
        anchors.leftMargin: overflows ? moreLeft.width + menu.spacing : 0

        Row {
            id: menu
            spacing: 10

            MenuButton { id: storeButton; icon: "store"; text: qsTr("Store") }
            MenuButton { id: inventoryButton; icon: "package-variant"; text: qsTr("Items") }
            MenuButton {
                id: lootBoxButton
                icon: "package-variant-closed"; text: qsTr("Boxes")

                CountBadge { Script.type: "LootBoxBadge"; objectName: "lootBoxBadge"; x: parent.width - width - 4; y: 4 }
            }
            MenuButton { id: chatButton; icon: "forum"; text: qsTr("Chat") }
            MenuButton {
                id: friendsButton
                icon: "account-multiple"; text: qsTr("Friends")

                CountBadge {
                    Script.type: "FriendsBadge"
                    objectName: "friendsBadge"
                    property string updateLogic: "UPDATE_WITH_INTERVAL"
                    property int intervalMiliseconds: 5000
                    x: parent.width - width - 4; y: 4
                }
            }
            MenuButton {
                id: clanButton
                icon: "shield"; text: qsTr("Clan")

                CountBadge { Script.type: "ClanBadge"; objectName: "clanBadge"; x: parent.width - width - 4; y: 4 }
            }
            MenuButton { id: leaderboardsButton; icon: "trophy"; text: qsTr("Ranks") }
            MenuButton {
                id: dailyBonusButton
                icon: "calendar-check"; text: qsTr("Daily")

                CountBadge { Script.type: "CalendarBadge"; objectName: "calendarBadge"; x: parent.width - width - 4; y: 4 }
            }
            MenuButton { id: rouletteButton; icon: "dice-5"; text: qsTr("Roulette") }
            MenuButton { id: matchmakingButton; icon: "sword"; text: qsTr("Match") }
            MenuButton {
                id: achievementsButton
                icon: "trophy-award"; text: qsTr("Feats")

                CountBadge { Script.type: "AchievementsBadge"; objectName: "achievementsBadge"; x: parent.width - width - 4; y: 4 }
            }
            MenuButton {
                id: dailyTasksButton
                icon: "clipboard-check"; text: qsTr("Tasks")

                CountBadge { Script.type: "ProfileTasksBadge"; objectName: "tasksBadge"; x: parent.width - width - 4; y: 4 }
            }
            MenuButton { id: forgeButton; icon: "wrench"; text: qsTr("Forge") }
            MenuButton {
                id: notificationButton
                icon: "bell"; text: qsTr("Inbox")

                CountBadge { Script.type: "NotificationBadge"; objectName: "inboxBadge"; x: parent.width - width - 4; y: 4 }
            }
            MenuButton {
                id: eventsButton
                icon: "calendar-clock"; text: qsTr("Events")

                // The events that run now, of every category.
                CountBadge { Script.type: "EventsBadge"; objectName: "eventsBadge"; property string category: "ALL"; x: parent.width - width - 4; y: 4 }
            }
        }
    }
    IconButton {
        id: moreLeft
        objectName: "menuBack"
        anchors { left: lane.left; bottom: lane.bottom }
        width: 48
        height: menu.height
        icon: "chevron-left"
        visible: menuArea.overflows
        interactable: !menuArea.atStart
        onClicked: menuArea.page(-1)
    }
    IconButton {
        id: moreRight
        objectName: "menuMore"
        anchors { left: menuArea.right; leftMargin: menu.spacing; bottom: lane.bottom }
        width: 48
        height: menu.height
        icon: "chevron-right"
        visible: menuArea.overflows
        interactable: !menuArea.atEnd
        onClicked: menuArea.page(1)
    }
    PrimaryButton {
        id: playButton
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 220
        height: 70
        text: qsTr("Race")
        icon: "flag-checkered"
    }
}
