import QtQuick
import Kit
import garage
import menu

// A box that rattles, bursts open and deals its cards. Further buttons are children of `foot`.
Popup {
    id: root

    property int rarity: 0
    property alias foot: footItem
    readonly property Item lootBoxAnim: animator
    readonly property Item lootBoxImages: box
    readonly property Item claimButton: claimItem
    readonly property var holders: Array.from({ length: cards.count }, (_, i) => cards.itemAt(i))

    readonly property int cardCount: animator.parameters["CardCount"] ?? 0
    // Seconds into the opening.
    readonly property real time: animator.current === open ? open.time : 0

    function between(from: real, to: real): real {
        return open.ease(time, from, to)
    }

    frameWidth: 820
    accent: Rarity.colors[rarity]

    Item {
        id: stage

        Script.type: "TriggerAnimations"

        readonly property string categoryType: "Popup"

        width: parent.width
        height: 350

        StateAnimator {
            id: animator

            Clip { id: idle; name: "Idle"; seconds: 2; loop: true; realTime: true }
            Clip {
                id: open
                name: "Open"; seconds: 1.5 + 0.3 * root.cardCount; realTime: true
                onFinished: Script.call("ShowView", "ClaimButtonPopup")

                Cue { at: 0.7; onReached: Script.call("PlaySound") }
            }
        }
        Shine {
            anchors.centerIn: parent
            width: 380
            color: root.accent
            scale: 0.8 + 0.25 * root.between(0.7, 1.1)
        }
        LootBoxPicture {
            id: box
            anchors { centerIn: parent; verticalCenterOffset: 60 * root.between(1, 1.6) }
            anchors.alignWhenCentered: false
            width: 280; height: 280
            opening: root.between(0.7, 1)
            opacity: 1 - root.between(1.1, 1.7)
            scale: 1 + 0.02 * Math.sin(2 * Math.PI * idle.progress) + 0.12 * root.between(0, 0.7)
            rotation: root.time < 0.7 ? 8 * root.time * Math.sin(55 * root.time) : 0
        }
        Repeater {
            id: cards
            model: 3

            LootPrizeCard {
                required property int index
                readonly property real dealt: root.between(0.95 + 0.3 * index, 1.45 + 0.3 * index)

                x: (stage.width - width) / 2 + dealt * (index - (root.cardCount - 1) / 2) * (width + 20)
                y: (stage.height - height) / 2
                width: 210; height: 260
                tint: root.accent
                visible: index < root.cardCount && dealt > 0
                scale: dealt
                rotation: 24 * (1 - dealt)
            }
        }
        Picture {
            anchors.centerIn: parent
            width: 420; height: 420
            picture: "Effects/Glow"
            scale: 1.6
            opacity: root.between(0.62, 0.76) - root.between(0.76, 1.4)
        }
    }
    Item {
        id: footItem
        width: parent.width
        height: Theme.buttonHeight

        View {
            anchors.fill: parent
            viewCategory: "Popup"; viewName: "ClaimButtonPopup"
            visible: false

            PrimaryButton { id: claimItem; objectName: "claimButton"; anchors.centerIn: parent; width: 280; text: qsTr("Claim"); soundType: "ClickBuy" }
        }
    }
}
