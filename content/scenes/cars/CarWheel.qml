import QtQuick
import QtQuick3D

// One corner of a car, at its hub. CarBody.qml draws its rim, which spins, and its calliper, which
// stands still, where the placements say: from the wheel's own space to the car's.
Node {
    id: wheel

    required property var axle
    required property bool left
    readonly property real radius: axle.radius
    // Degrees; positive rolls forwards.
    property real spin: 0
    readonly property matrix4x4 calliperPlacement: placement(0)
    readonly property matrix4x4 rimPlacement: placement(spin)

    // The corner's own position and rotation, which turns about y, then x, then z, as a node's
    // does; then the spin, and a right wheel is a left one turned upside down.
    function placement(spin: real): matrix4x4 {
        const matrix = Qt.matrix4x4()
        matrix.translate(position)
        matrix.rotate(eulerRotation.y, Qt.vector3d(0, 1, 0))
        matrix.rotate(eulerRotation.x, Qt.vector3d(1, 0, 0))
        matrix.rotate(eulerRotation.z, Qt.vector3d(0, 0, 1))
        matrix.rotate(spin, Qt.vector3d(1, 0, 0))
        if (!left) matrix.rotate(180, Qt.vector3d(0, 0, 1))
        return matrix
    }

    position: axle.hub.times(Qt.vector3d(left ? 1 : -1, 1, 1))
}
