import QtQuick
import Kit

// The rev counter, the driving controls and the verdicts on their use. The pedal and the shift
// button lie far apart, so that a last tap on the one never lands on the other.
Item {
    id: root
    Script.type: "CarDashboard"

    // The tutorial is explaining that control.
    property bool pointsAtPedal: false
    property bool pointsAtShift: false
    // Stays true once the verdict has gone, so that the camera and the red lights stay too.
    property bool falseStart: false
    property alias nitroGlow: nitroGlow

    readonly property Item digitalSpeedGauge: analogRpmGauge.speedReadout
    readonly property Item digitalRPMGauge: analogRpmGauge.gearReadout
    readonly property Item tcsDashLight: analogRpmGauge.tractionLight

    signal nosStarted()

    anchors.fill: parent
    onNosStarted: Script.call("ShowPlayerNosEffects")

    RevCounter { id: analogRpmGauge }

    RaceView {
        viewName: "Button_Acceleration"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 44; bottomMargin: 26 }
        width: 150
        height: 204
        showPreset: "Slide/Bottom"

        Pedal {
            id: accelerationButton
            beckons: root.pointsAtPedal || !touched
            onDownChanged: Script.call("OnAccelerationButtonPressedHandler", down)
        }
    }

    RaceView {
        id: shiftCorner
        viewName: "Button_GearShift"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 36; bottomMargin: 26 }
        width: 210
        height: 176
        hidePreset: "None"

        Paddle {
            id: gearShiftButton
            text: qsTr("Shift")
            icon: "chevron-double-up"
            key: qsTr("Space")
            lit: analogRpmGauge.indicator.visible
            tint: analogRpmGauge.indicator.color
            // Only green floods the button, so that the moment stands out from its approach.
            flooded: tint.r < 0.5
            beckons: root.pointsAtShift
        }
    }

    RaceView {
        viewName: "LaunchButton"
        anchors.fill: shiftCorner
        hidePreset: "None"

        Paddle { id: launchButton; text: qsTr("Launch"); icon: "rocket"; key: qsTr("Ctrl"); lit: true; tint: Theme.accent }
    }

    Paddle {
        id: nosButton

        // What is left in the bottle.
        property real fill: 1

        anchors { fill: undefined; right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: 222 }
        width: 164
        height: 132
        visible: false
        text: qsTr("Nitro")
        icon: "fire"
        lit: true
        tint: Theme.info

        Picture {
            id: nitroGlow
            anchors { fill: parent; margins: -90 }
            z: -1
            visible: false
            picture: "Effects/Glow"
            color: Theme.info
        }

        ProgressBar { x: 16; y: parent.height - 20; width: parent.width - 50; height: 8; fill: nosButton.fill; color: Theme.text }
    }

    component ShiftVerdict: Verdict { y: root.height * 0.2; hideOperation: "HideShiftAnim" }
    component StartVerdict: Verdict { y: 322; hideOperation: "HideStartAnim" }
    component LaunchVerdict: Verdict { y: 322; hideOperation: "HideLaunchAnim" }

    ShiftVerdict { viewName: "EarlyShift"; text: qsTr("Early shift"); tint: Theme.warning }
    ShiftVerdict { viewName: "PerfectShift"; text: qsTr("Perfect shift"); tint: Theme.good }
    ShiftVerdict { viewName: "LateShift"; text: qsTr("Late shift"); tint: Theme.bad }
    StartVerdict { viewName: "PerfectStart"; text: qsTr("Perfect start"); tint: Theme.good }
    StartVerdict { viewName: "GoodStart"; text: qsTr("Good start"); tint: Theme.info }
    LaunchVerdict { viewName: "PerfectLaunch"; text: qsTr("Perfect launch"); tint: Theme.good }
    LaunchVerdict { viewName: "GoodLaunch"; text: qsTr("Good launch"); tint: Theme.info }
    LaunchVerdict { viewName: "BadLaunch"; text: qsTr("Bad launch"); tint: Theme.bad }
    Verdict {
        viewName: "FailStart"
        y: root.height * 0.2
        scale: 1.4
        text: qsTr("False start")
        tint: Theme.bad
        onVisibleChanged: if (visible) root.falseStart = true
    }
}
