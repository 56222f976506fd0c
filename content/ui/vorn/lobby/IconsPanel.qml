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
    Flickable {
        anchors { left: parent.left; leftMargin: Theme.margin; right: playButton.left; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 16 }
        height: menu.height
        contentWidth: menu.width
        interactive: contentWidth > width
        clip: true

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
    PrimaryButton {
        id: playButton
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 220
        height: 70
        text: qsTr("Race")
        icon: "flag-checkered"
    }
}
