import QtQuick
import Holeshot
import World

// A highway between mesas in the late afternoon, and a railway beside it.
RaceMap {
    id: map

    name: "Desert"
    haze: "#EBC9A6"
    hazeDensity: 0.0006
    toSun: Qt.vector3d(-0.8, 0.4, -0.447)
    sunColor: "#FFE4C0"
    sunBrightness: 1.3
    train: freightTrain

    // Waits at the signal ahead until the cars are off the line, then pulls away beside them.
    Scenery {
        id: freightTrain
        objectName: "train"
        Script.type: "TrainAnimator"

        property real topSpeed: 33
        property real acceleration: 2
        property real runLength: 2400

        atmosphere: map.atmosphere
        place: "DesertTrain"
        x: -32
        y: 0.5
        z: 400

        Particles {
            id: exhaust
            visible: false
            position: Qt.vector3d(0, 3.6, -8)
            color: Qt.rgba(0.12, 0.1, 0.09, 0.5)
            rate: 14
            maxParticles: 70
            lifeSeconds: 2.5
            startSize: 0.6
            endSize: 3.4
            velocity: Qt.vector3d(0, 2.4, 0)
            spread: Qt.vector3d(0.4, 0.5, 0.4)
            leftBehind: true
        }
    }
    TriggerVolume { tag: "Train"; z: 30 }
}
