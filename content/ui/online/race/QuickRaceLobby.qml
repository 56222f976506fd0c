import QtQuick
import Kit
import core
import online

// Two racers face each other across the bank.
Page {
    id: root

    Script.type: "MultiplayerQuickRaceScreen"

    readonly property var bottomButtons: [leaveButton, raisedText, raceText]
    readonly property var views: [opponentSeat, statusLine]
    readonly property Item playerInfoHolder: playerSeat.card
    readonly property Item opponentInfoHolder: opponentSeat.card

    component Part: View { viewCategory: "QuickRaceMp"; visible: false }

    viewCategory: "Multiplayer"
    viewName: "QuickRaceMultiplayer"
    title: qsTr("Quick Race")
    subtitle: qsTr("An eighth of a mile. The winner takes the bank")

    Spinner { anchors.centerIn: parent; width: 84; height: 84; visible: !table.visible }

    Item {
        anchors.centerIn: parent
        width: Math.min(parent.width, 1400)
        height: Math.min(parent.height, 600)

        Part {
            id: table

            readonly property real seatWidth: (width - 330) / 2

            viewName: "CarsHolder"
            width: parent.width
            height: parent.height - 172

            Seat {
                id: playerSeat
                viewName: "Player"
                showPreset: "Slide/CardLeft"
                indicatorName: "IndicatorPlayer"
                turnText: qsTr("Your turn")
                width: table.seatWidth
                height: table.height
            }
            Seat {
                id: opponentSeat
                viewName: "Opponent"
                showPreset: "Slide/CardRight"
                indicatorName: "IndicatorOpponent"
                turnText: qsTr("Their turn")
                tint: Theme.info
                card.mirror: true
                x: table.width - width
                width: table.seatWidth
                height: table.height
            }
            Column {
                anchors.centerIn: parent
                width: 270
                spacing: 14

                Part {
                    viewName: "TextVs"
                    showPreset: "Scale/Punch"
                    width: parent.width
                    height: 84

                    Heading {
                        anchors.centerIn: parent
                        text: qsTr("VS")
                        font.pixelSize: 76
                        color: Theme.accent
                    }
                }
                Panel {
                    width: parent.width
                    height: 112

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 16
                        text: qsTr("Bank")
                    }
                    CountingAmount {
                        id: bankTextCount
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 42
                        size: 44
                        scale: Math.min(1, (parent.width - 24) / width)
                    }
                }
                Item {
                    width: parent.width
                    height: 100

                    Part {
                        viewName: "Timer"
                        anchors.fill: parent

                        TimerRing { id: timer; anchors.centerIn: parent; width: 92; height: 92 }
                    }
                }
            }
        }
        Part {
            id: statusLine

            property bool searching: false

            viewName: "InfoText"
            y: table.height + 22
            width: parent.width
            height: 56

            Strip {
                anchors.centerIn: parent
                width: Math.max(640, words.width + 96)
                height: parent.height
            }
            Row {
                id: words
                anchors.centerIn: parent
                spacing: 14

                Spinner {
                    width: 28
                    height: 28
                    visible: statusLine.searching || raycastLoading.visible
                }
                Label { id: infoText; height: 28; font.pixelSize: 22 }
            }
        }
        Part {
            viewName: "Bottom"
            showPreset: "Slide/Bottom"
            y: parent.height - height
            width: parent.width
            height: 68

            SecondaryButton {
                id: leaveButton
                width: 220
                height: parent.height
                text: qsTr("Leave")
                icon: "exit-to-app"
            }
            PrimaryButton {
                id: raisedText
                objectName: "raiseButton"
                anchors { right: raceText.left; rightMargin: Theme.gap }
                width: 280
                height: parent.height
                tint: Theme.info
                icon: "chevron-double-up"
            }
            PrimaryButton {
                id: raceText
                objectName: "raceButton"
                anchors.right: parent.right
                width: 340
                height: parent.height
                icon: "flag-checkered"
                soundType: "ClickRace"
            }
        }
    }
    Item {
        id: raycastLoading
        anchors.fill: parent
        visible: false

        Blocker {}
    }
}
