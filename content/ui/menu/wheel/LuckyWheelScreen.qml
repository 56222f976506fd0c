import QtQuick
import Kit
import core
import menu

Page {
    Script.type: "LuckyWheelSpinScreen"

    readonly property Item wheelAnimator: wheel.animator
    readonly property var holders: wheel.holders
    readonly property Item timer: timerInfoTextObj.timer

    viewCategory: "Main"; viewName: "LuckyWheelSpin"
    title: qsTr("Lucky wheel")
    subtitle: qsTr("Every spin wins a swap engine")
    backdrop.color2: "#7D5AF3"

    Wheel {
        id: wheel
        x: side.x + side.width + (parent.width - side.x - side.width - width) / 2
        y: (parent.height - height) / 2 - 30
        width: Math.min(680, parent.height + 50)
    }
    Column {
        id: side
        x: Math.max(0, (parent.width - 1300) / 2)
        anchors.verticalCenter: parent.verticalCenter
        width: 420
        spacing: Theme.gap

        Panel {
            width: side.width
            height: 300

            Item {
                anchors.fill: parent
                visible: wheel.landed

                Shine { anchors.centerIn: winEngineImage; width: 260 }
                Picture { id: winEngineImage; x: 110; y: 22; width: 200; height: 200 }
                Caption { x: 20; y: 16; text: qsTr("You won"); color: Theme.warning }
                Heading {
                    id: engineNameText
                    x: 20; y: 232
                    width: parent.width - 40
                    font.pixelSize: 42
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Item {
                anchors.fill: parent
                visible: !wheel.landed

                Picture { x: 120; y: 26; width: 180; height: 180; picture: "Prizes/Engines" }
                Paragraph {
                    x: 30; y: 222
                    width: parent.width - 60
                    horizontalAlignment: Text.AlignHCenter
                    text: wheel.turning ? qsTr("Round and round it goes...")
                                        : qsTr("Engines go to your inventory, ready to swap into any car.")
                }
            }
        }
        TabRow {
            Strip {
                width: 180

                Amount {
                    id: ticketsNumberText
                    anchors.centerIn: parent
                    size: 30
                    picture: "Prizes/WOFTrickets"
                    color: Theme.text
                }
            }
            SecondaryButton {
                id: infoButton
                width: 246; height: Theme.touchSize
                text: qsTr("All engines")
                icon: "information-outline"
            }
        }
        PrimaryButton {
            id: spinButton
            width: side.width; height: 76
            trailingRoom: 160
            font.pixelSize: 38
            text: qsTr("Spin")
            soundType: "None"

            Strip {
                x: parent.width - 178; y: 11
                width: 160; height: 54
                color: Theme.well; color2: Theme.well

                Amount {
                    id: ticketPriceObj
                    anchors.centerIn: parent
                    size: 30
                    picture: "Prizes/WOFTrickets"
                    color: Theme.text
                    text: "1"
                }
                Amount {
                    id: freeSpinObj
                    anchors.centerIn: parent
                    size: 28
                    picture: "Items/Video"
                    color: Theme.good
                    text: qsTr("Free")
                }
            }
        }
        Item {
            width: side.width
            height: timerInfoTextObj.height

            TimerStrip { id: timerInfoTextObj; width: side.width; label: qsTr("Next free spin in") }
        }
    }
}
