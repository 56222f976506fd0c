import QtQuick
import QtQuick3D
import Holeshot
import Kit
import World
import "cars"
import "maps"

// A developer's scene for filming two cars: Space sets them off in first gear and starts the
// timeline, A and S light and put out the flames at the line, and Q ends the falling speed limit
// of the first car. Both pull up at the stop line. `holeshot --scene FilmingRace`.
Item {
    id: root
    Script.type: "VideoManager"

    property real speedReduce: 25
    readonly property alias playableDirector: director

    anchors.fill: parent

    component FilmedCar: CarModel {
        Script.type: "CarDesignRenderer, VehicleController, CarMotion, SkidMarks, DetectPerformanceCollision, VideoStopCars"
    }

    component Burner: Jet {
        kind: Glow.Flame
        size: Qt.size(0.9, 3.4)
        color: "#FF6A10"
        eulerRotation.x: -90
        y: 1.7
    }

    Viewport {
        probe: map.probe

        DesertMap { id: map; finishZ: 402.336 }

        FilmedCar { id: carOne; carName: "D_HellcatRedeye"; x: -2.6 }
        FilmedCar { id: carTwo; carName: "P_918"; x: 2.6 }

        Node {
            id: flames
            visible: false
            z: 2

            Burner { x: -6 }
            Burner { x: 6 }
            Burner { x: -6; z: 10 }
            Burner { x: 6; z: 10 }
        }

        TriggerVolume { tag: "StopCars"; z: 470 }

        VirtualCamera {
            priority: 10
            follow: carOne
            followOffset: Qt.vector3d(2.6, 2.2, -9)
            lookAt: carOne
            lookOffset: Qt.vector3d(2.6, 0.6, 8)
            damping: 0.3
        }

        Shot { timeline: director; from: 0; to: 2.5; startOffset: Qt.vector3d(6.5, 2.2, 45); endOffset: Qt.vector3d(6, 1.6, 38); lookAt: carTwo }
        Shot { timeline: director; from: 2.5; to: 6; follow: carTwo; startOffset: Qt.vector3d(-3, 0.8, 8); endOffset: Qt.vector3d(-4, 1.2, 3); lookAt: carTwo }
    }

    Clip { id: director; seconds: 6 }

    Strip {
        x: Theme.margin
        y: Theme.margin
        width: 540
        height: 76

        Column {
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
            spacing: 4

            Caption { text: qsTr("Filming race") }
            Label { text: qsTr("Space: go   A, S: flames on, off   Q: end the speed limit"); color: Theme.softText }
        }
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        SecondaryButton { text: qsTr("Start cars"); icon: "engine"; onClicked: root.Script.call("StartCars") }
        SecondaryButton { text: qsTr("Limit speed"); icon: "speedometer"; onClicked: root.Script.call("LimitCarSpeed") }
        PrimaryButton { text: qsTr("Throttle"); icon: "play"; onClicked: root.Script.call("Throttle") }
    }
}
