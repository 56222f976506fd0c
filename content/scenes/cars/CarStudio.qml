import QtQuick

// Where the catalogue's pictures are taken: one car, in the paint that it is handed.
PhotoSet {
    property alias carName: car.carName
    // The properties of each recolourable material.
    property var paint: ({})
    property color wheels
    property color brakes
    property color trimOne
    property color trimTwo

    subject: car
    onPaintChanged: Object.assign(car.bodyMesh.materials[0], paint)
    onTrimOneChanged: car.bodyMesh.materials[2]._Color = trimOne
    onTrimTwoChanged: car.bodyMesh.materials[3]._Color = trimTwo
    onWheelsChanged: recolour(car.wheelsMesh, wheels)
    onBrakesChanged: recolour(car.brakeMesh, brakes)

    function recolour(meshes, color) {
        for (let i = 0; i < meshes.length; ++i)
            meshes[i].materials[0]._Color = color
    }

    CarBody { id: car }
}
