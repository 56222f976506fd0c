import QtQuick
import Kit
import menu

Item {
    id: root

    Script.type: "DailyRewardHolder"

    property bool isCar: false
    readonly property Item borderImage: prizeView
    readonly property Item rewardImage: prizeView.rewardImage
    readonly property Item amountText: prizeView.amountText
    readonly property Item powerPerToneText: prizeView.nameText

    width: isCar ? 360 : 196
    height: parent ? parent.height - 8 : 0

    Heading { id: dayNumberText; x: 4; height: 40; color: currentObj.visible ? Theme.text : Theme.steel }
    PrizeCard {
        id: prizeView
        anchors { fill: parent; topMargin: 46 }
        tint: currentObj.visible ? Theme.accent : root.isCar ? Theme.warning : Theme.steel
        borderWidth: currentObj.visible ? 2.5 : 1.5
        opacity: claimedObj.visible ? 0.4 : 1
        rewardImage.z: 1

        Shine {
            id: currentObj
            anchors.centerIn: prizeView.rewardImage
            width: 196
        }
    }
    Icon { id: padlockObj; x: root.width - 36; y: 58; name: "lock"; color: Theme.steel }
    Icon {
        id: claimedObj
        anchors { centerIn: prizeView; verticalCenterOffset: -32 }
        name: "check-circle"
        size: 72
        color: Theme.good
    }
}
