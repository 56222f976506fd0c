import QtQuick
import QtQuick3D
import Holeshot

// What there is to see of a parked car. Metres; nose along +z, left side +x, origin on the ground
// between the axles. The body's slots are paint, fixed finishes, trim one, trim two and glass.
Node {
    id: car

    property alias carName: shape.carName
    // 0 to 1: how brightly the brake lamps burn.
    property real braking: 0
    // Shows the lighter meshes, which stray from the full ones by up to distantError (m).
    property bool distant: false
    readonly property real distantError: shape.distantError

    readonly property alias measures: shape.measures
    readonly property real length: measures.length
    readonly property real width: measures.width
    readonly property real height: measures.height
    readonly property real wheelbase: measures.front.hub.z - measures.rear.hub.z
    readonly property real noseZ: measures.noseZ
    readonly property real tailZ: noseZ - length
    readonly property real frontWheelRadius: measures.front.radius
    readonly property real rearWheelRadius: measures.rear.radius

    readonly property alias chassis: chassis
    readonly property alias bodyMesh: bodyMesh
    readonly property alias plateNumber: plateNumber
    readonly property alias myDiver: myDiver
    readonly property alias opponentDriver: opponentDriver
    readonly property list<Model> wheelsMesh: [rims]
    readonly property list<Model> brakeMesh: [callipers]
    readonly property int indexBodyMesh: 0
    readonly property int indexBrakeMesh: 0
    readonly property int indexWheelsMesh: 0
    readonly property Model trimOneMesh: bodyMesh
    readonly property var indexTrimOneMesh: [2]
    readonly property Model trimTwoMesh: bodyMesh
    readonly property var indexTrimTwoMesh: [3]
    readonly property Model windowGlassMesh: bodyMesh
    readonly property int indexWindowGlassMesh: 4

    component Driver: Model {
        property alias color: suit._Color

        visible: false
        materials: [suit, trappings]

        CarMaterial { id: suit; groundShade: 1; solid: true }
        CarMaterial { id: trappings; fixedFinish: true }
    }

    CarShape { id: shape; distant: car.distant }
    CarMaterial { id: paint; _Color: "#C8161D" }
    CarMaterial { id: fixed; fixedFinish: true; braking: car.braking; groundShade: 0.8 }
    CarMaterial { id: trimOne; _Color: "#15171B"; clearCoat: 0.4 }
    CarMaterial { id: trimTwo; _Color: "#F0F0EA" }
    // Its inside is drawn apart, after the cabin and before the outside.
    CarMaterial {
        id: glass
        solid: true
        _Color: "#03080E"
        _Transprnt: 0.1
        _RefIntensity: 0.65
        clearCoat: 1.5
        roughness: 0
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
    }

    Texture {
        id: plateFace
        textureData: PlateFace { id: plateNumber; text: "KELDRAVON" }
    }

    Node {
        id: chassis
        objectName: "Chassis"

        Model {
            id: bodyMesh
            geometry: shape.body
            materials: [paint, fixed, trimOne, trimTwo, glass]
        }
        // The dark inside of the open panels, drawn after the outside that mostly hides it.
        Model {
            geometry: shape.lining
            depthBias: 1
            materials: CustomMaterial {
                shadingMode: CustomMaterial.Unshaded
                fragmentShader: "shaders/lining.frag"
            }
        }
        Model {
            geometry: shape.glassInside
            depthBias: 1
            materials: CustomMaterial {
                // Opaque glass hid its inside.
                property real opacity: glass._Transprnt < 0 ? 0 : glass.cover * 0.4
                shadingMode: CustomMaterial.Unshaded
                fragmentShader: "shaders/glass_inside.frag"
                sourceBlend: CustomMaterial.One
                destinationBlend: CustomMaterial.OneMinusSrcAlpha
            }
        }
        Driver { id: myDiver; geometry: shape.driver; color: "#FF4A1C" }
        Driver { id: opponentDriver; geometry: shape.driver; color: "#E4E9F2" }
        CarPlate { face: plateFace; position: car.measures.rearPlate; eulerRotation.y: 180 }
        CarPlate { face: plateFace; position: car.measures.frontPlate; visible: car.measures.hasFrontPlate }
    }

    CarWheel { id: flWheel; objectName: "FL_WheelController"; axle: car.measures.front; left: true }
    CarWheel { id: frWheel; objectName: "FR_WheelController"; axle: car.measures.front; left: false }
    CarWheel { id: rlWheel; objectName: "RL_WheelController"; axle: car.measures.rear; left: true }
    CarWheel { id: rrWheel; objectName: "RR_WheelController"; axle: car.measures.rear; left: false }

    // All four rims, and all four callipers, each drawn at once.
    Model {
        id: rims
        geometry: shape.wheels
        materials: [rimPaint, rimFinish]

        WheelMaterial {
            id: rimPaint
            frontLeft: flWheel.placement
            frontRight: frWheel.placement
            rearLeft: rlWheel.placement
            rearRight: rrWheel.placement
            frontLeftSpin: flWheel.spin
            frontRightSpin: frWheel.spin
            rearLeftSpin: rlWheel.spin
            rearRightSpin: rrWheel.spin
            _Color: "#C4C9CF"
            metalness: 0.35
            roughness: 0.45
            groundShade: 1
            solid: true
        }
        WheelMaterial {
            id: rimFinish
            frontLeft: flWheel.placement
            frontRight: frWheel.placement
            rearLeft: rlWheel.placement
            rearRight: rrWheel.placement
            frontLeftSpin: flWheel.spin
            frontRightSpin: frWheel.spin
            rearLeftSpin: rlWheel.spin
            rearRightSpin: rrWheel.spin
            fixedFinish: true
            groundShade: 0.8
        }
    }
    Model {
        id: callipers
        geometry: shape.callipers
        materials: WheelMaterial {
            frontLeft: flWheel.placement
            frontRight: frWheel.placement
            rearLeft: rlWheel.placement
            rearRight: rrWheel.placement
            _Color: "#D0161D"
            groundShade: 0.9
            solid: true
        }
    }

    Glow {
        position: Qt.vector3d(0, 0.012, (car.noseZ + car.tailZ) / 2)
        size: Qt.size(car.width + 2 * margin, car.length + 2 * margin - 0.15)
        // Drawn before the glass, the smoke and the lights on the ground.
        depthBias: 100
    }

    // Too small to see; it has the effects' shader compiled with the car.
    Glow { kind: Glow.Flame; size: Qt.size(0.001, 0.001); y: 0.3 }
}
