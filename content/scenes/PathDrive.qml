import QtQuick
import QtQuick3D
import Holeshot
import Kit
import World
import "cars"
import "maps"

// A developer's scene: a car that weaves through a row of waypoints while the timeline films it,
// and pulls up at the end of the path. `holeshot --scene PathDrive`.
Item {
    id: root

    anchors.fill: parent

    component Waypoint: Node {
        Model {
            source: "#Cone"
            scale: Qt.vector3d(0.008, 0.012, 0.008)
            materials: PrincipledMaterial { baseColor: Theme.warning; lighting: PrincipledMaterial.NoLighting }
        }
    }

    Viewport {
        probe: map.probe

        AirportMap { id: map; finishZ: 290 }

        CarModel {
            id: car
            Script.type: "CarDesignRenderer, VehicleController, CarMotion, SkidMarks, DetectPerformanceCollision, FollowPath"
            carName: "N_GTRR35"
            x: 2.6

            property real waypointRange: 6
            readonly property var waypoints: [one, two, three, four, five]
            readonly property Clip timeline: film
        }

        Waypoint { id: one; x: 2.6; z: 45 }
        Waypoint { id: two; x: -5; z: 95 }
        Waypoint { id: three; x: 5; z: 145 }
        Waypoint { id: four; x: -5; z: 195 }
        Waypoint { id: five; x: 0; z: 260 }

        TriggerVolume { tag: "StopCars"; z: 270 }

        VirtualCamera {
            follow: car
            followOffset: Qt.vector3d(-5, 2.6, -9)
            lookAt: car
            lookOffset: Qt.vector3d(0, 0.6, 6)
            damping: 0.25
        }

        Shot { timeline: film; from: 0; to: 3; follow: car; startOffset: Qt.vector3d(7, 1.2, 10); endOffset: Qt.vector3d(4, 1.6, -4); lookAt: car }
        Shot { timeline: film; from: 3; to: 7; follow: car; startOffset: Qt.vector3d(0, 14, -6); endOffset: Qt.vector3d(0, 9, -14); lookAt: car }
    }

    Clip { id: film; seconds: 7 }

    Strip {
        x: Theme.margin
        y: Theme.margin
        width: 420
        height: 76

        Column {
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
            spacing: 4

            Caption { text: qsTr("Path drive") }
            Label { text: qsTr("Five waypoints, then the stop line"); color: Theme.softText }
        }
    }
}
