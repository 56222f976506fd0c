import QtQuick
import Kit
import core
import menu

Page {
    Script.type: "DailyRewardScreen"

    property Component holderTemplate: DailyRewardTile {}
    readonly property Item comeBackTimer: containerTimer.timer

    viewCategory: "Main"; viewName: "DailyReward"
    z: 5
    title: qsTr("Eighteen days of prizes")
    subtitle: qsTr("Miss a day and the next prize simply waits for you")

    ScrollView {
        id: scrollRect
        y: Math.max(8, (parent.height - 90 - height) / 2)
        width: parent.width
        height: 400
        horizontal: true
        spacing: 14
    }
    TimerStrip { id: containerTimer; anchors.bottom: parent.bottom; label: qsTr("Next prize in") }
    DoneMark { id: finishedObj; anchors.bottom: parent.bottom; text: qsTr("You have claimed every prize") }
    PrimaryButton {
        id: claimButton
        anchors { right: parent.right; bottom: parent.bottom }
        width: 300; height: 64
        text: qsTr("Claim")
        icon: "gift"
        soundType: "ClickBuy"
    }
}
