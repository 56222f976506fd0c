import QtQuick
import Kit
import core
import online

// Two friends face each other until the race loads.
Page {
    id: root

    Script.type: "MultiplayerFriends"

    readonly property var views: [opponentSeat, statusLine]
    readonly property Item playerInfoHolder: playerSeat.card
    readonly property Item opponentInfoHolder: opponentSeat.card

    viewCategory: "Multiplayer"
    viewName: "MpFriends"
    title: qsTr("Friend party")
    subtitle: qsTr("An eighth of a mile against a friend. No bets")

    Item {
        anchors.centerIn: parent
        width: Math.min(parent.width, 1400)
        height: Math.min(parent.height, 600)

        Item {
            id: table

            readonly property real seatWidth: (width - 330) / 2

            width: parent.width
            height: parent.height - 96

            Seat {
                id: playerSeat
                viewName: "PartyPlayer"
                indicatorName: "PartyIndicatorPlayer"
                visible: true
                width: table.seatWidth
                height: table.height
            }
            Seat {
                id: opponentSeat
                viewName: "PartyOpponent"
                indicatorName: "PartyIndicatorOpponent"
                tint: Theme.info
                waitingText: qsTr("Waiting for your friend")
                card.mirror: true
                visible: true
                x: table.width - width
                width: table.seatWidth
                height: table.height
            }
            Column {
                anchors.centerIn: parent
                width: 270
                spacing: 14

                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("VS")
                    font.pixelSize: 76
                    color: Theme.accent
                }
                Panel {
                    width: parent.width
                    height: 112

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 16
                        text: qsTr("Party id")
                    }
                    Figure {
                        id: idText
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 44
                        width: parent.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        font.pixelSize: 36
                        color: Theme.text
                    }
                }
            }
        }
        View {
            id: statusLine

            property bool searching: false

            viewCategory: "QuickRaceMp"
            viewName: "PartyInfoText"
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
    }
    Item {
        id: raycastLoading
        anchors.fill: parent
        visible: false

        Blocker {}
    }
}
