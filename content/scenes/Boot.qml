import QtQuick
import Kit

// The logo: a starting tree counts down, and the word mark launches in on green.
Item {
    anchors.fill: parent

    Item {
        id: preloader

        Script.type: "PreloaderManager"
        property string tutorialPlayerCar: "A_RS5"
        property string tutorialOpponentCar: "D_ChargerNew"
        property string logoSound: "Effects/Logo"
        property var scenesToCompile: [
            "Garage", "cars/CarPortrait", "Desert", "cars/CarModel", "Port", "airport_A",
            "scene_NIGHTCity1", "GarageShowroom", "UpgradeCar", "MultipleGarage", "ChangeCar"
        ]
    }
    Item {
        id: intro

        Script.type: "TriggerAnimations"
        property Item preloaderManager: preloader

        readonly property real green: 1  // When the sound gives the start (s).
        readonly property real arrival: timeline.ease(timeline.time, green, green + 0.45)

        anchors.fill: parent

        Backdrop {}
        Repeater {
            model: [[-118, 520, 0], [-72, 840, 0.08], [8, 380, 0.16], [52, 960, 0.03], [104, 600, 0.12]]

            Plate {
                required property var modelData
                readonly property real run: timeline.ease(timeline.time, intro.green + modelData[2],
                                                      intro.green + modelData[2] + 0.9)

                x: -width + run * (intro.width + width)
                y: intro.height / 2 + modelData[0]
                width: modelData[1]
                height: 4
                horizontal: true
                color: Theme.alpha(Theme.accent, 0)
                color2: Theme.accentLight
            }
        }
        Row {
            anchors { centerIn: parent; verticalCenterOffset: 170 * intro.arrival }
            spacing: 26
            opacity: 1 - timeline.ease(timeline.time, intro.green + 0.1, intro.green + 0.9)

            Repeater {
                model: 4

                Rectangle {
                    required property int index
                    readonly property bool lit: timeline.time >= intro.green * index / 3
                    readonly property color lamp: timeline.time >= intro.green ? Theme.good : Theme.warning

                    width: 76; height: 76
                    radius: 38
                    color: lit ? lamp : Theme.glass
                    border { width: 3; color: lit ? Qt.lighter(lamp, 1.4) : Theme.brightLine }

                    Picture {
                        anchors { fill: parent; margins: -70 }
                        z: -1
                        picture: "Effects/Glow"
                        color: parent.lamp
                        opacity: parent.lit ? 0.55 : 0
                    }
                }
            }
        }
        Picture {
            anchors { centerIn: parent; horizontalCenterOffset: -intro.width * (1 - intro.arrival) }
            width: 800
            height: 200
            picture: "Logo"
        }
        Clip {
            id: timeline
            seconds: 2.8
            autoPlay: true
            onFinished: Script.call("FinishStartAnimation")

            Cue { at: 0.01; onReached: Script.call("PlayAnimationSound") }
            Cue { at: 0.05; onReached: preloader.Script.call("CompileScenes") }
        }
    }
}
