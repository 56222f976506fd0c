import QtQuick
import Kit

// The dial with its shift window, and the gear and the speed inside it.
RaceView {
    id: root
    Script.type: "BraskAnalogGauge"

    property alias indicator: perfectShifIndicator
    property alias gearReadout: gear
    property alias speedReadout: speed
    property alias tractionLight: tractionLight

    // The dial leaves this much of a turn free on either side of the bottom.
    readonly property real gap: 0.123
    readonly property real startAngle: -180 + 360 * gap
    readonly property real endAngle: -startAngle
    readonly property real needleSmoothing: 0.15

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
    width: 292
    height: width
    viewName: "Car_Dashboard"
    showPreset: "Slide/Bottom"

    // `fill` is a share of the whole turn from the bottom, of which only the dial's part is drawn.
    component Arc: Item {
        id: arc

        property real fill: 0
        property real from: root.startAngle
        property alias color: band.color

        anchors { fill: parent; margins: 12 }

        Ring {
            id: band
            anchors.fill: parent
            thickness: 7
            startAngle: arc.from
            sweep: -2 * arc.from
            fill: Math.max(0, (arc.fill - root.gap) / (1 - 2 * root.gap))
        }
    }

    component Readout: Figure {
        Script.type: "BraskDigitalGauge"

        readonly property Item displayText: this

        width: root.width
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.FixedSize
        elide: Text.ElideNone
    }

    Item {
        id: perfectShifIndicator

        property color color: Theme.steel

        anchors.fill: parent
        visible: false

        Picture { anchors { fill: parent; margins: -130 } picture: "Effects/Glow"; color: parent.color }
        Ring { anchors { fill: parent; margins: -8 } thickness: 9; color: parent.color }
    }

    Ring { anchors.fill: parent; thickness: width / 2; color: "#F00B0E14" }
    Ring { anchors.fill: parent; thickness: 2; color: Theme.brightLine }

    Arc { id: whiteImage; color: Theme.softText }
    Item { id: greenImage; property real fill: 0 }
    Arc { id: redImage; from: root.endAngle; color: Theme.bad }

    // What the red arc leaves of the green one, drawn broad so that it is seen at a glance.
    Repeater {
        model: [[78, 0.3], [24, 1]]

        Ring {
            required property var modelData

            anchors { fill: parent; margins: 6 }
            thickness: modelData[0]
            startAngle: 180 - 360 * greenImage.fill
            sweep: 360 * (greenImage.fill - redImage.fill)
            color: Qt.alpha("#2BFF6A", modelData[1])
        }
    }

    Repeater {
        id: helpers
        model: [6, 7, 8, 9, 10]

        DialScale {
            required property int modelData

            thousands: modelData
            startAngle: root.startAngle
        }
    }

    Item {
        id: _needle
        anchors.fill: parent
        rotation: root.startAngle

        Plate {
            x: (root.width - width) / 2
            y: 8
            width: 6
            height: 90
            color: "#FFE2D0"
            color2: Theme.accent
            glowColor: Theme.alpha(Theme.accent, 0.6)
            glowSize: 9
        }
    }

    Ring { anchors.centerIn: parent; width: 104; height: 104; thickness: 52; color: "#1A2235" }

    Ring {
        anchors.centerIn: parent
        width: 104
        height: 104
        thickness: 3
        color: perfectShifIndicator.visible ? perfectShifIndicator.color : Theme.brightLine
    }

    Readout {
        id: gear
        x: -2
        height: root.height
        font.pixelSize: 72
        onTextChanged: gearPulse.play()

        Feedback { id: gearPulse; punch: 0.35 }
    }

    Readout { id: speed; y: 200; height: 54; font.pixelSize: 52 }
    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 251; text: "km/h"; font.pixelSize: 13 }
    Badge { id: tractionLight; x: root.width - 10; y: root.height - 60; visible: false; text: "TCS"; color: Theme.warning }
}
