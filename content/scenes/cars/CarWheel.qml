import QtQuick
import QtQuick3D

// One corner of a car, at its hub. CarBody.qml draws its rim, which spins, and its calliper, which
// stands still, where the placement says: from the wheel's own space to the car's. The rim's shader
// adds the spin.
Node {
    id: wheel

    required property var axle
    required property bool left
    readonly property real radius: axle.radius
    // Degrees; positive rolls forwards.
    property real spin: 0
    // The corner's own position and rotation, which turns about y, then x, then z, as a node's
    // does; and a right wheel is a left one turned upside down.
    readonly property matrix4x4 placement: {
        const matrix = Qt.matrix4x4()
        matrix.translate(position)
        matrix.rotate(eulerRotation.y, Qt.vector3d(0, 1, 0))
        matrix.rotate(eulerRotation.x, Qt.vector3d(1, 0, 0))
        matrix.rotate(eulerRotation.z, Qt.vector3d(0, 0, 1))
        if (!left) matrix.rotate(180, Qt.vector3d(0, 0, 1))
        return matrix
    }

    position: axle.hub.times(Qt.vector3d(left ? 1 : -1, 1, 1))
}
