import QtQuick
import QtQuick3D
import Holeshot
import World

// The camera and lights of every picture of a car, which stands on nothing. Twice as wide as high.
View3D {
    id: root

    property CarBody subject
    // Degrees from straight ahead of the car, and above the ground.
    property real bearing: 46
    property real elevation: 8
    readonly property real distance: 5.1 + subject.length * 0.97 + Math.max(0, subject.height - 1.45) * 2.6

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
    }

    Node {
        position: Qt.vector3d(0, root.subject.height * 0.38, root.subject.noseZ - root.subject.length * 0.445)
        eulerRotation: Qt.vector3d(-root.elevation, root.bearing, 0)

        PerspectiveCamera { z: root.distance; fieldOfView: 16; clipNear: 1; clipFar: 40 }
        DirectionalLight { id: key; eulerRotation: Qt.vector3d(-42, -18, 0); brightness: 1.5 }
        DirectionalLight { id: fill; eulerRotation: Qt.vector3d(-8, 25, 0); brightness: 0.55 }
    }

    // A car in a picture is lit by these lamps alone.
    Probe { id: lamps; key: key; fill: fill }
    Component.onCompleted: CarLighting.probe = lamps

    Connections {
        target: CarLighting
        function onProbeChanged() {
            if (lamps && !CarLighting.probe) CarLighting.probe = lamps
        }
    }
}
