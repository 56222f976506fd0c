import QtQuick
import Kit
import core
import menu

HubTab {
    id: root

    Script.type: "MainHomeScreen"

    property alias questBadge: questDot
    property alias dailyRewardBadge: dailyRewardDot
    readonly property Item playerNameText: profileButton.textItem

    viewName: "Main_Home"
    widest: 1800

    HeroCar {
        id: heroCar
        x: (parent.width - width) / 2
        y: 0.885 * root.height - 0.93 * height - parent.y
        width: Math.round(Math.min(0.62 * root.width, 1.12 * root.height))
        caption { parent: heroCar.parent; width: 400; y: heroCar.parent.height - caption.height }
    }
    Column {
        spacing: 10

        EntryRow {
            id: profileButton
            width: 330
            height: 88
            plate.edgeColor: Theme.accent
            plate.edgeWidth: 6
            textItem.font { pixelSize: 26; capitalization: Font.MixedCase }
            subtitleItem { y: 42; color: Theme.accentLight }

            ProgressBar {
                Script.type: "PlayerRankHolder"

                readonly property Item rankSlider: this
                readonly property Item currentRankText: profileButton.subtitleItem
                readonly property Item myRankImage: profileButton.pictureItem

                x: profileButton.textX; y: 66
                width: 184; height: 8
            }
        }
        EntryRow {
            id: questButton
            picture: "Items/Quests"
            text: qsTr("Quests"); subtitle: qsTr("Earn your rank")

            RedDot { id: questDot; Script.type: "BadgeQuest" }
        }
        EntryRow {
            id: inventoryButton
            picture: "Items/Crate"
            text: qsTr("Inventory"); subtitle: qsTr("Boxes and tickets")
        }
        EntryRow {
            id: socialClubButton
            picture: "Items/Friends"
            text: qsTr("Social club"); subtitle: qsTr("Friends and chat")

            Item {
                Script.type: "BraskAllBadge"

                readonly property string updateLogic: "UPDATE_WITH_INTERVAL"
                readonly property int intervalMiliseconds: 5000

                anchors.fill: parent

                RedDot { id: badgeObj }
            }
        }
    }
    Column {
        anchors.right: parent.right
        spacing: 10

        EntryRow {
            id: dailyRewardButton
            picture: "Items/Calendar"
            text: qsTr("Daily reward"); subtitle: qsTr("A prize a day")

            RedDot { id: dailyRewardDot; Script.type: "BadgeDailyRewards" }
        }
        EntryRow {
            id: adOfferButton
            picture: "Items/Gift"
            text: qsTr("Free prizes")

            TimerText {
                id: adOfferTimer
                x: adOfferButton.textX; y: 37
                color: Theme.coins
                font.pixelSize: 16
            }
            RedDot { id: freePrizeBadge }
        }
        EntryRow {
            id: joinDiscordButtonObj

            Script.type: "BraskLinkButton"

            property bool discord: true

            picture: "Items/Chat"
            text: qsTr("Discord"); subtitle: qsTr("Meet the racers")
        }
        EntryRow {
            id: gameRewardButton
            picture: "Items/Stopwatch"
            text: qsTr("Play time"); subtitle: qsTr("Stay and collect")

            RedDot { id: gameTimeRewardBadge }
        }
        EntryRow {
            id: luckyWheelButton
            picture: "Items/LuckyWheel"
            text: qsTr("Lucky wheel"); subtitle: qsTr("Win an engine")
        }
    }
    PrimaryButton {
        id: careerButton

        Script.type: "BraskButtonScroll"

        anchors { right: parent.right; bottom: parent.bottom }
        width: 330
        height: 96
        plate.slant: height * Theme.lean
        plate.glowSize: 22

        Picture { x: 22; y: 10; width: 76; height: 76; picture: "Items/Flag" }
        Heading { x: 104; y: 10; text: qsTr("Career"); font.pixelSize: 42 }
        Icon { x: 262; y: 14; name: "chevron-double-right"; size: 42 }
        ProgressBar { id: careerBar; x: 104; y: 69; width: 138; color: Theme.text }
        Figure { id: careerPercentageText; x: 250; y: 60; font.pixelSize: 22 }
    }
}
