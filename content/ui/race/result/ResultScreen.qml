import QtQuick
import Kit
import core
import "../hud"

// The duel on the left; on the right its figures and, a page later, its rewards.
Screen {
    id: root
    Script.type: "FinishRaceScreen"
    viewCategory: "Race"
    viewName: "Finish_Race"

    readonly property color tint: winTitle.visible ? Theme.good : Theme.bad

    readonly property var carInfoHolders: [player.card, opponent.card]
    readonly property Item playerFinishTimeText: player.timeText
    readonly property var infoButtons: [statsTab, shiftsTab]
    readonly property var statsText: stats.rows
    readonly property var holderShiftInfos: shifts.rows
    readonly property var statsViews: shifts.fades
    readonly property var holderRewards: rewards.rows
    readonly property Item adsReward: rewards.adRow
    readonly property Item holderAdsMultipliactorText: rewards.adRow.label
    readonly property Item adsMultiplicatorText: doubleCoinsButton
    readonly property Item claimButtonText: claimButton

    RaceView {
        viewName: "BackgroundCar"
        anchors.fill: parent
        showPreset: "Fade/Slow"

        Plate { anchors.fill: parent; color: "#C00B0E14"; color2: "#F50B0E14" }

        Picture {
            x: stage.x - 340
            y: stage.y - 420
            width: 1200
            height: 1000
            picture: "Effects/Glow"
            color: Theme.alpha(root.tint, 0.35)
        }
    }

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1200
        height: 660

        Outcome { id: winTitle; viewName: "TopWin"; text: qsTr("Victory"); picture: "Items/Trophy"; tint: Theme.good }
        Outcome { viewName: "TopLose"; text: qsTr("Defeat"); picture: "Items/Flag"; tint: Theme.bad }

        Finisher {
            id: player
            viewName: "Player"
            showPreset: "Slide/CardLeft"
            width: opponent.visible ? 336 : 688
            won: winTitle.visible
        }

        Finisher {
            id: opponent
            viewName: "Opponent"
            showPreset: "Slide/CardRight"
            x: 352
            won: !winTitle.visible
            card.mirror: true
            timeText.text: qsTr("Still racing")
            timeText.color: Theme.steel
            timeText.font.pixelSize: 28
            timeText.visible: !opponentTime.visible

            RaceView {
                id: opponentTime
                viewName: "OpponentFinishTime"
                anchors.fill: opponent.timeText

                Figure { id: opponentFinishTimeText; anchors.fill: parent; horizontalAlignment: Text.AlignRight; font.pixelSize: 50 }
            }
        }

        RaceView {
            viewName: "DifferenceTime"
            y: 594
            width: 688
            height: 66
            showPreset: "Scale/SimpleSlow"

            Strip { anchors.fill: parent }
            Icon { x: 34; y: 18; size: 30; name: "timer"; color: Theme.steel }
            Caption { x: 76; height: parent.height; text: qsTr("Gap at the line"); font.pixelSize: 19 }
            Figure { id: differenceTimeText; anchors { right: parent.right; rightMargin: 36 } height: parent.height; font.pixelSize: 42 }
        }

        RaceView {
            id: holder
            viewName: "Holder"
            showPreset: "Slide/Right"
            x: 720
            y: 16
            width: 480
            height: 556

            Panel { anchors.fill: parent; cut: 20 }

            RaceView {
                viewName: "StatsAndShiftaInfo"
                x: 24
                y: 18

                ChoiceButton { id: statsTab; width: 216; text: qsTr("Stats"); icon: "speedometer"; selected: false; plate.visible: false }
                ChoiceButton { id: shiftsTab; x: 216; width: 216; text: qsTr("Shifts"); icon: "chevron-double-up"; selected: false; plate.visible: false }
                Rectangle { y: 52; width: 432; height: 1; color: Theme.brightLine }
                Plate { id: containerInfoSelected; y: 49; width: 216; height: 4; slant: 1; color: Theme.accent }
            }

            StatsTable { id: stats; x: 24; y: 84; width: 432 }
            ShiftTable { id: shifts; x: 24; y: 84; width: 432 }
            RewardTable { id: rewards; x: 24; y: 18; width: 432 }
        }

        component ButtonPlace: RaceView {
            x: stage.width - width
            y: 594
            width: 480
            height: 66
            showPreset: "Scale/SimpleSlow"
        }

        ButtonPlace {
            viewName: "Next"
            hidePreset: "None"

            PrimaryButton { id: nextButton; anchors.fill: parent; text: qsTr("Next"); font.pixelSize: 28 }
        }

        // These two take Next's place, and no press until they stand there.
        ButtonPlace {
            id: adPlace
            viewName: "RewardDoubleButton"
            x: holder.x
            width: 262

            AdButton { id: doubleCoinsButton; anchors.fill: parent; enabled: parent.reveal === 1; font.pixelSize: 26 }
        }

        ButtonPlace {
            viewName: "RewardClaimButton"
            width: adPlace.visible ? 222 : 480

            PrimaryButton { id: claimButton; anchors.fill: parent; enabled: parent.reveal === 1; text: qsTr("Claim"); font.pixelSize: 28 }
        }
    }

    Rectangle { id: fadeImage; anchors.fill: parent; color: Theme.night; opacity: 0 }
}
