import QtQuick
import Kit
import menu

Page {
    Script.type: "GameTimeRewardScreen"

    viewCategory: "Main"; viewName: "GameTimeRewardScreen"
    title: qsTr("Play time")
    subtitle: qsTr("Four prizes every time you come to race")
    backdrop.color2: Theme.info

    component Stop: Item {
        id: stop

        Script.type: "GameTimeReward"

        property int minutes
        property string dropPrize
        property int amount
        readonly property Item amountText: prizeView.amountText
        readonly property var changeColorImages: [marker, foot]
        readonly property bool reached: timeSlider.value >= 60 * minutes

        x: timeSlider.width * 60 * minutes / timeSlider.to

        Rectangle { x: -1; y: -44; width: 2; height: 44; color: stop.reached ? Theme.accent : Theme.brightLine }
        PrizeCard {
            id: prizeView
            x: -width / 2; y: -44 - height
            width: Math.min(200, timeSlider.width / 6 - 12)
            height: 250
            tint: stop.reached ? Theme.accent : Theme.info
            amountText.z: 1

            Plate { id: foot; x: 12; y: parent.height - 75; width: parent.width - 24; height: 40; slant: 8; color: Theme.good }
        }
        Plate {
            x: -16; y: -7
            width: 32; height: 32
            cut: 8
            color: stop.reached ? Theme.accent : Theme.glass
            borderColor: Theme.brightLine

            Plate { id: marker; anchors.fill: parent; cut: 8; color: Theme.good }
        }
        Heading { x: -width / 2; y: 32; text: qsTr("%1 min").arg(stop.minutes); font.pixelSize: 24 }
    }

    ProgressBar {
        id: timeSlider
        y: parent.height / 2 + 70
        width: parent.width - 104
        height: 18
        to: 1800
    }
    Item {
        id: rewards
        y: timeSlider.y

        Stop { minutes: 5; dropPrize: "Coins"; amount: 500 }
        Stop { minutes: 10; dropPrize: "PerfectLaunch"; amount: 1 }
        Stop { minutes: 20; dropPrize: "BraskCoins"; amount: 3 }
        Stop { minutes: 30; dropPrize: "Rare"; amount: 1 }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: 14

        Picture { width: 64; height: 64; picture: "Items/Stopwatch" }
        Column {
            Caption { text: qsTr("Time played") }
            Figure { id: timerText; font.pixelSize: 40 }
        }
    }
    PrimaryButton {
        id: collectButton
        anchors { right: parent.right; bottom: parent.bottom }
        width: 300; height: 64
        text: qsTr("Collect")
        icon: "gift"
        soundType: "ClickBuy"
    }
}
