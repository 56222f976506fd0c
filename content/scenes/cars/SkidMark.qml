import QtQuick3D

// Rubber on the road, from the origin along +z.
Node {
    id: root

    property real width: 0.25
    property real length: 0

    Model {
        // The built-in rectangle is 100 units square and faces +z.
        source: "#Rectangle"
        position: Qt.vector3d(0, 0.012, root.length / 2)
        eulerRotation.x: -90
        scale: Qt.vector3d(root.width / 100, root.length / 100, 1)
        opacity: 0.5
        castsShadows: false
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            diffuseColor: "#050505"
        }
    }
}
