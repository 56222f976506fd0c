import QtQuick
import Kit
import core
import garage
import modes

// The daily battle, around its car on the dealer's stage.
Screen {
    Script.type: "DailyBattle"

    readonly property Item timer: renewal.timer

    viewCategory: "Showroom"
    viewName: "ShowroomDailyBattle"

    CarFacts {
        id: carFacts

        notes: TimerStrip { id: renewal; label: qsTr("Next car in") }

        Grid {
            columns: 2
            rowSpacing: 8

            CarAction { id: previewButton; icon: "eye"; text: qsTr("Preview") }
            CarAction { id: moreInfoButton; icon: "format-list-bulleted"; text: qsTr("More info") }
            CarAction { id: contestRulesButton; icon: "book-open-variant"; text: qsTr("Rules") }
            CarAction { id: startEngineButton; icon: "engine"; text: qsTr("Start engine") }
        }
    }
    Item {
        anchors { fill: parent; margins: Theme.margin }

        Row {
            anchors.bottom: parent.bottom
            spacing: -8

            Readout {
                label: qsTr("Win all nine to keep the car")

                Figure { id: raceCounterText; height: 32; font.pixelSize: 28 }
                ProgressBar { id: progressImage; y: 11; width: 190 }
            }
            Strip {
                visible: raceButtonView.visible
                width: raceLivesText.width + 90
                height: 64

                Icon { x: 26; y: 19; size: 26; name: costObj.visible ? "heart-broken" : "heart"; color: Theme.bad }
                Heading { id: raceLivesText; x: 60; height: 64; font.pixelSize: 22 }
            }
        }
        Corner {
            id: raceButtonView

            PerfectLaunchToggle { id: perfectLaunch }
            RaceButton {
                id: raceButton
                trailingRoom: costObj.visible ? costObj.width + 14 : 0

                Strip {
                    id: costObj
                    x: raceButton.width - width - 16
                    y: 11
                    width: raceCostText.width + 30
                    height: 42

                    Amount { id: raceCostText; anchors.centerIn: parent; premium: true; size: 24 }
                }
            }
        }
        Corner {
            id: winCarView

            Strip {
                width: wonText.width + 64
                height: 64
                edgeColor: Theme.good

                Heading { id: wonText; x: 34; height: 64; text: qsTr("This car is yours. Come back tomorrow!"); color: Theme.good }
            }
        }
    }
}
