import QtQuick
import Kit
import core
import modes

Page {
    Script.type: "LadderSinglePlayer"

    viewCategory: "SinglePlayerLadder"
    viewName: "LadderSinglePlayerMain"
    title: qsTr("Your next rung")
    header: ChoiceRow { id: distanceButtons; labels: Lengths.names }

    Item {
        id: duel

        readonly property real cardWidth: (width - 150) / 2

        width: parent.width
        height: Math.min(parent.height - 130, 560)
        y: (parent.height - 130 - height) / 2

        CarCard {
            id: playerCarInfo
            width: duel.cardWidth
            height: duel.height
            mirror: true

            Figure { id: myPlaceText; x: parent.width - width - 22; y: 8; font.pixelSize: 52; color: Theme.accentLight }
        }
        Heading { anchors.centerIn: parent; text: qsTr("VS"); font.pixelSize: 76; color: Theme.accent }
        CarCard {
            id: opponentCarInfo
            x: duel.width - width
            width: duel.cardWidth
            height: duel.height

            Figure { id: opponentPlaceText; x: parent.width - width - 22; y: 8; font.pixelSize: 52 }
        }
    }
    Item {
        y: parent.height - 114
        width: parent.width
        height: 34

        ProgressBar { id: climbImage; y: 12; width: parent.width - 46 }
        Picture { x: parent.width - 38; y: -3; width: 38; height: 38; picture: "Items/Trophy" }
    }
    Row {
        anchors.bottom: parent.bottom

        Readout {
            label: qsTr("Reward")

            Amount { id: coinsText }
            Amount { id: braskCoinsText; premium: true }
        }
        View {
            id: raceCounterView
            width: 240
            height: 64
            visible: false

            Heading { id: raceCounterText; x: 20; height: parent.height }
        }
    }
    Corner { id: raceButtonView; RaceButton { id: raceButton } }
    Corner {
        id: finishView

        Heading { height: 64; text: qsTr("You are number one at this distance"); color: Theme.good }
    }
}
