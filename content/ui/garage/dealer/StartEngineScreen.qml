import QtQuick
import Kit

// A rev counter and a pedal, under the car on the stage.
Screen {
    Script.type: "StartEngineScreen"

    property Item carStage

    viewCategory: "Showroom"
    viewName: "StartEngineScreen"

    BackButton { id: backButton; x: 16; y: 8 }
    Strip {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: hint.width + 64

        Heading { id: hint; anchors.centerIn: parent; text: qsTr("Hold the pedal to rev the engine"); font.pixelSize: 22 }
    }
    Rectangle {
        x: 40
        y: parent.height - height - 28
        width: 220
        height: 220
        radius: 110
        color: Theme.alpha(Theme.night, 0.85)
        border.color: Theme.brightLine

        Ring {
            id: revCounter
            anchors { fill: parent; margins: 12 }
            thickness: 16
            startAngle: -135
            sweep: 270
            fill: 0
            color: fill > 0.9 ? Theme.bad : Theme.warning
            color2: Theme.accent
            trackColor: Theme.line
        }
        Figure { id: rpmText; anchors.centerIn: parent; font.pixelSize: 52 }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 142; text: qsTr("RPM") }
    }
    Tappable {
        id: throttleButton
        Script.type: "BraskControllerButton"

        property real increaseValue: 3

        x: parent.width - width - 56
        y: parent.height - height - 28
        width: 150
        height: 220

        Plate {
            anchors.fill: parent
            cut: 24
            color: throttleButton.down ? Theme.accentLight : Theme.raisedTop
            color2: throttleButton.down ? Theme.accent : Theme.raisedBottom
            borderColor: Theme.accent
            borderWidth: 2
            glowColor: Theme.alpha(Theme.accent, 0.35)
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            spacing: 14

            Repeater {
                model: 6

                Plate { width: 100; height: 9; slant: 4; color: Theme.well }
            }
        }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 170; text: qsTr("Rev") }
    }
}
