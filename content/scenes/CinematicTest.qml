import QtQuick
import QtQuick3D
import Holeshot
import Kit
import World
import "../ui/race"
import "cars"
import "maps"

// A developer's scene for trying out cinematics: two racers and a third test car at night, a
// timeline with its shots and cues, two cameras, a finish line to move and four dialog bubbles.
// Space plays the timeline and launches the racers. `holeshot --scene CinematicTest`.
Item {
    id: root
    Script.type: "Test"

    readonly property var testCars: [racerOne, racerTwo, pace]
    readonly property var finishTransforms: [eighth, quarter, half]
    readonly property var dialogs: [dialogOne, dialogTwo, dialogThree, dialogFour]
    property real timeLineDelay: 1.5

    anchors.fill: parent

    Viewport {
        probe: map.probe

        CityMap { id: map; finishZ: -1000 }

        CarModel { id: racerOne; carName: "N_GTRR35"; x: -2.6 }
        CarModel { id: racerTwo; carName: "FO_MustangVI"; x: 2.6 }
        CarModel { id: pace; carName: "PoliceCar_Muscle"; x: 0; z: -14 }

        Node { id: eighth; z: 201.168 }
        Node { id: quarter; z: 402.336 }
        Node { id: half; z: 804.672 }

        Node {
            id: finishLine
            z: 201.168

            Model {
                source: "#Rectangle"
                eulerRotation.x: -90
                y: 0.02
                scale: Qt.vector3d(0.12, 0.012, 1)
                materials: PrincipledMaterial { baseColor: Theme.accent; lighting: PrincipledMaterial.NoLighting }
            }
            Scenery { place: "FinishGantry" }
        }

        // The cameras that the scene switches between: the wide one at first.
        VirtualCamera {
            id: vc2
            priority: 10
            position: Qt.vector3d(9, 3.2, -12)
            lookAt: racerOne
            lookOffset: Qt.vector3d(2.6, 0.5, 4)
        }
        VirtualCamera {
            id: vc
            visible: false
            priority: 20
            follow: racerOne
            followOffset: Qt.vector3d(-4.5, 1.8, 7)
            lookAt: racerTwo
            lookOffset: Qt.vector3d(0, 0.6, 0)
            damping: 0.3
        }

        Shot { timeline: timeline; from: 0; to: 2.5; follow: racerTwo; startOffset: Qt.vector3d(3.5, 0.6, 6); endOffset: Qt.vector3d(2, 0.9, 2); lookAt: racerTwo }
        Shot { timeline: timeline; from: 2.5; to: 5; follow: racerOne; startOffset: Qt.vector3d(0, 16, -10); endOffset: Qt.vector3d(0, 11, -18); lookAt: racerOne }
    }

    Clip {
        id: timeline
        seconds: 5

        Cue { at: 0.5; onReached: root.Script.call("ShowAnim") }
        Cue { at: 2.5; onReached: root.Script.call("HideAnim") }
        Cue { at: 4.8; onReached: root.Script.call("MoveCamera") }
    }

    View {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        width: 150
        height: 150
        visible: false
        viewCategory: "Custom"
        viewName: "Test"
        showPreset: "Scale/SimpleSlow"

        Ring {
            id: roundImage
            anchors.fill: parent
            thickness: 12
            fill: 0
            color: Theme.accent
            color2: Theme.accentLight
        }
        Caption { anchors.centerIn: parent; text: qsTr("Get ready"); color: Theme.text }
    }

    AvatarBubble { id: dialogOne; x: Theme.margin; y: 120; viewName: "1"; avatar: "Vez"; speaker: qsTr("Vez"); text: qsTr("Two cars, one quarter mile. Nobody lifts.") }
    AvatarBubble { id: dialogTwo; x: Theme.margin; y: 120; viewName: "2"; avatar: "Mecanic1"; speaker: qsTr("Mechanic"); text: qsTr("Tyres are warm. Keep it straight off the line.") }
    AvatarBubble { id: dialogThree; x: Theme.margin; y: 120; viewName: "3"; avatar: "CarDealer"; speaker: qsTr("Dealer"); text: qsTr("Win this and the next car is on me.") }
    AvatarBubble { id: dialogFour; x: Theme.margin; y: 120; viewName: "4"; avatar: "Mecanic2"; speaker: qsTr("Mechanic"); text: qsTr("Lights are coming down. Go!") }

    Strip {
        x: Theme.margin
        y: Theme.margin
        width: 520
        height: 76

        Column {
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
            spacing: 4

            Caption { text: qsTr("Cinematic test") }
            Label { text: qsTr("Space plays the timeline and launches the racers"); color: Theme.softText }
        }
    }

    component ToolButton: SecondaryButton { width: 190; height: Theme.touchSize }

    Column {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 8

        PrimaryButton { width: 190; height: Theme.touchSize; text: qsTr("Cinematic"); icon: "movie"; onClicked: root.Script.call("StartCinmeatic") }
        ToolButton { text: qsTr("Delayed"); icon: "timer"; onClicked: root.Script.call("TimeLineDelay") }
        ToolButton { text: qsTr("All cars"); icon: "car"; onClicked: root.Script.call("MoveCar") }
        ToolButton { text: qsTr("Dialogs"); icon: "message-text"; onClicked: root.Script.call("StartDialog") }
        ToolButton { text: qsTr("Camera"); icon: "camera"; onClicked: root.Script.call("MoveCamera") }
        ToolButton { text: qsTr("Let go"); icon: "camera-iris"; onClicked: root.Script.call("MoveBack") }
        ToolButton { text: qsTr("Finish 1/8"); icon: "flag-checkered"; onClicked: root.Script.call("MoveFinishLine", 0) }
        ToolButton { text: qsTr("Finish 1/4"); icon: "flag-checkered"; onClicked: root.Script.call("MoveFinishLine", 1) }
        ToolButton { text: qsTr("Finish 1/2"); icon: "flag-checkered"; onClicked: root.Script.call("MoveFinishLine", 2) }
    }
}
