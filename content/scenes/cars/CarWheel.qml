import QtQuick
import QtQuick3D

// One corner of a car, at its hub. The calliper stands still while the wheel spins.
Node {
    id: wheel

    required property var axle
    required property bool left
    required property Material fixedMaterial
    property alias rim: rim
    property alias calliper: calliper
    readonly property real radius: axle.radius
    // Degrees; positive rolls forwards.
    property real spin: 0

    position: axle.hub.times(Qt.vector3d(left ? 1 : -1, 1, 1))

    Node {
        eulerRotation.x: wheel.spin

        Model {
            id: rim
            eulerRotation.z: wheel.left ? 0 : 180
            materials: [rimPaint, wheel.fixedMaterial]

            CarMaterial { id: rimPaint; _Color: "#C4C9CF"; metalness: 0.35; roughness: 0.45; groundShade: 1; solid: true }
        }
    }

    Model {
        id: calliper
        eulerRotation.z: wheel.left ? 0 : 180
        materials: CarMaterial { _Color: "#D0161D"; groundShade: 0.9; solid: true }
    }
}
