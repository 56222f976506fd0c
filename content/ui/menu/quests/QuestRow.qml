import QtQuick
import Kit
import menu

Panel {
    id: root

    Script.type: "JobsHolder"

    readonly property bool ready: claimButton.interactable

    width: parent ? parent.width - 10 : 0
    height: 84
    cut: 10
    horizontal: ready
    color: ready ? Qt.tint(Theme.raisedTop, Theme.alpha(Theme.accent, 0.3)) : Theme.glassTop
    borderColor: ready ? Theme.accent : Theme.line

    Heading { id: descriptionText; x: 20; y: 10; width: progressBar.width; font.pixelSize: 24 }
    Label { id: completedText; x: 20; y: 40; color: Theme.steel; font.pixelSize: 14 }
    ProgressBar {
        id: progressBar
        x: 20; y: 64
        width: root.width - 400
        height: 7
        color: fill >= 1 ? Theme.good : Theme.accent
    }
    Item {
        id: rewardAndClaimParent
        x: root.width - 356
        y: 16

        Amount { id: braskCoinsText; y: 10; premium: true }
        Amount { id: rankPointsText; x: 86; y: 10; picture: "Items/Star"; color: Theme.text }
        PrimaryButton { id: claimButton; x: 190; width: 150; height: 52; text: qsTr("Claim"); soundType: "ClickBuy" }
    }
    DoneMark { id: finishAllObj; x: root.width - width - 20; y: (root.height - height) / 2; text: qsTr("Completed") }
}
