import QtQuick
import QtQuick3D

// What the four maps share. The strip runs along +z from the start line at 0, with lanes at
// x = ±2.6; nothing but the start lights stands within 7.5 m of its middle below 6 m.
Node {
    id: root

    property alias name: air.place
    property alias haze: air.haze
    property alias hazeDensity: air.hazeDensity
    property alias toSun: air.toSun
    property alias sunGlint: air.sunGlint
    property color sunColor: "white"
    property real sunBrightness: 1

    // 0 is dark, 1 to 3 light the ambers one by one, 4 is green and -1 red for a false start.
    property int startLights: 0
    // Where the finish gantry stands.
    property real finishZ: 402.336
    // A train that the volume tagged "Train" sets going, on the maps that have one.
    property Node train: null
    readonly property Atmosphere atmosphere: air
    readonly property Probe probe: Probe { name: root.name; key: sun }

    Atmosphere {
        id: air
        place: "Desert"
        groundArea: Qt.vector4d(-40, -160, 80, 2560)
        unevenness: 1
    }

    // Lights only the cars; the scenery's light is baked.
    DirectionalLight {
        id: sun
        rotation: Quaternion.lookAt(air.toSun, Qt.vector3d(0, 0, 0))
        color: root.sunColor
        brightness: root.sunBrightness
    }

    Sky { name: root.name }
    Scenery { atmosphere: air }
    Scenery { atmosphere: air; place: "FinishGantry"; z: root.finishZ }

    // Has the particle shaders compiled behind the loading screen, and not at the launch.
    component Primer: Particles {
        visible: seconds < 2
        playing: seconds < 1
        color: "#01000000"
        rate: 400
        maxParticles: 40
        lifeSeconds: 0.5
        startSize: 0.01
        endSize: 0.01
        y: 1
        z: 6
    }

    Primer {}
    Primer { additive: true }

    component Lamps: Scenery {
        property bool lit
        property color color: "#FFB020"

        place: "StartLamps"
        tint: lit ? color : Qt.darker(color, 7)
    }

    Lamps { atmosphere: air; y: 2.65; lit: root.startLights >= 1 && root.startLights < 4 }
    Lamps { atmosphere: air; y: 2.25; lit: root.startLights >= 2 && root.startLights < 4 }
    Lamps { atmosphere: air; y: 1.85; lit: root.startLights === 3 }
    Lamps {
        atmosphere: air
        y: 1.45
        lit: root.startLights === 4 || root.startLights < 0
        color: root.startLights < 0 ? "#FF2820" : "#30FF70"
    }
}
