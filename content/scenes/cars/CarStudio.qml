import QtQuick
import QtQuick3D

// Where the catalogue's pictures are taken: one car on nothing, in the paint that it is handed.
View3D {
    id: studio

    property alias carName: car.carName
    // The properties of each recolourable material.
    property var paint: ({})
    property color wheels
    property color brakes
    property color trimOne
    property color trimTwo
    // Degrees from straight ahead of the car, and above the ground.
    property real bearing: 46
    property real elevation: 8
    property real distance: 5.1 + car.length * 0.97 + Math.max(0, car.height - 1.45) * 2.6


    onPaintChanged: Object.assign(car.bodyMesh.materials[0], paint)
    onTrimOneChanged: car.bodyMesh.materials[2]._Color = trimOne
    onTrimTwoChanged: car.bodyMesh.materials[3]._Color = trimTwo
    onWheelsChanged: recolour(car.wheelsMesh, wheels)
    onBrakesChanged: recolour(car.brakeMesh, brakes)

    function recolour(meshes, color) {
        for (let i = 0; i < meshes.length; ++i)
            meshes[i].materials[0]._Color = color
    }

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
    }

    Node {
        position: Qt.vector3d(0, car.height * 0.38, car.noseZ - car.length * 0.445)
        eulerRotation: Qt.vector3d(-studio.elevation, studio.bearing, 0)

        PerspectiveCamera { z: studio.distance; fieldOfView: 16; clipNear: 1; clipFar: 40 }
        DirectionalLight { eulerRotation: Qt.vector3d(-42, -18, 0); brightness: 1.5 }
        DirectionalLight { eulerRotation: Qt.vector3d(-8, 25, 0); brightness: 0.55 }
    }

    CarBody { id: car }
}
