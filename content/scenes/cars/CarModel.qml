import QtQuick
import QtQuick3D
import Holeshot
import World

// The template of every car: its body, its effects and the game's components.
CarBody {
    id: car

    // 0 to 1, from the driven tyres.
    property real tyreSmoke: 0
    property bool frontWheelDrive: false
    readonly property vector3d smokingHub: (frontWheelDrive ? measures.front : measures.rear).hub
    property color tyreSmokeColor: "white"
    // 0 to 1, and multipliers of the soot's size and speed.
    property real sootIntensity: 0
    property real sootSize: 1
    property real sootSpeed: 1

    readonly property var nosParticles: [leftFlame, rightFlame]
    readonly property var lightTrailParticles: [leftTrail, rightTrail]
    readonly property var exhaustSmokes: [soot]
    readonly property var renderersToChangeReflexions: [bodyMesh, ...Array.from(wheelsMesh)]

    function mirrored(point) {
        return Qt.vector3d(-point.x, point.y, point.z)
    }

    component Flame: Jet { size: Qt.size(0.3, 1.15); color: "#710000" }
    component Trail: Jet { kind: Glow.Trail; size: Qt.size(0.3, 4.5); color: "#FF1C1C" }
    component TyreSmoke: Particles {
        color: Qt.alpha(car.tyreSmokeColor, 0.55)
        playing: car.tyreSmoke > 0.05
        rate: 10 + 20 * car.tyreSmoke
        maxParticles: 45
        lifeSeconds: 1.3
        startSize: 0.5
        endSize: 2.1
        velocity: Qt.vector3d(0, 0.6, -1.6)
        spread: Qt.vector3d(0.6, 0.3, 0.6)
        leftBehind: true
    }

    Script.type: "CarDesignRenderer, VehicleController, CarMotion, CarDetail, SkidMarks, DetectPerformanceCollision"

    Node {
        parent: car.chassis

        Node {
            id: nosParticleObject
            visible: false

            Flame { id: leftFlame; position: car.measures.exhaust }
            Flame { id: rightFlame; position: car.mirrored(car.measures.exhaust) }
        }

        Node {
            id: lightTrailObject
            visible: false

            Trail { id: leftTrail; position: car.measures.tailLamp }
            Trail { id: rightTrail; position: car.mirrored(car.measures.tailLamp) }
        }
    }

    Particles {
        id: soot
        visible: false
        position: car.measures.exhaust
        color: Qt.rgba(0.04, 0.04, 0.04, 0.3 + 0.55 * car.sootIntensity)
        playing: car.sootIntensity > 0
        rate: 18 + 26 * car.sootIntensity
        lifeSeconds: 0.9
        startSize: 0.34
        endSize: 0.5 + 0.25 * car.sootSize
        velocity: Qt.vector3d(0, 0.5, -1.8 * car.sootSpeed)
        leftBehind: true
    }

    // Too short to see; it has the shader compiled before the first real one.
    SkidMark { visible: Render.quality >= Render.High; length: 0.001 }

    TyreSmoke { position: Qt.vector3d(car.smokingHub.x, 0.2, car.smokingHub.z - 0.3) }
    TyreSmoke { position: Qt.vector3d(-car.smokingHub.x, 0.2, car.smokingHub.z - 0.3) }

    Glow {
        id: lights
        visible: false
        kind: Glow.Picture
        picture: Assets.picture("Cars/Lights/0")
        size: Qt.size(1.25, 1.9)
        position: Qt.vector3d(car.width / 2 + 0.9, 0.02, -0.1)
        // Upright when seen from the front left.
        eulerRotation.y: 28
    }

    Glow {
        id: neon
        visible: false
        kind: Glow.Underglow
        margin: 1.1
        size: Qt.size(car.width + 2 * margin, car.length + 2 * margin - 0.4)
        position: Qt.vector3d(0, 0.02, (car.noseZ + car.tailZ) / 2)
        depthBias: 50
    }
}
