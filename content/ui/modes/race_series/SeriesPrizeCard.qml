import QtQuick
import Kit
import garage

// One prize of the race series. Binds as a RaceSeriesPrizeHolder.
Panel {
    id: root
    Script.type: "RaceSeriesPrizeHolder"

    property alias title: caption.text
    property bool claimed: false

    borderColor: claimButton.visible ? Theme.good : Theme.line

    Caption { id: caption; x: 20; y: 12 }
    Row {
        x: 18; y: 36
        spacing: 16
        opacity: root.claimed ? 0.45 : 1

        Amount { id: coinsText; y: 10; size: 28 }
        Amount { id: braskCoinsText; y: 10; size: 28; premium: true }
        LootBoxPicture { id: lootBoxImages; y: -6; width: 62; height: 62 }
    }
    PrimaryButton {
        id: claimButton
        x: root.width - width - 14
        y: (root.height - height) / 2
        width: 130
        text: qsTr("Claim")
    }
    Icon {
        x: root.width - 60
        y: (root.height - height) / 2
        visible: !claimButton.visible
        size: 34
        name: root.claimed ? "check-circle" : "lock"
        color: root.claimed ? Theme.good : Theme.steel
    }
}
