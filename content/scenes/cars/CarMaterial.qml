import QtQuick
import QtQuick3D
import Holeshot
import World

// A surface of a car. All of them share one shader, so changing paint compiles nothing. It is lit by
// the probe of the view on show, in its own shader: the renderer's lighting costs a software
// renderer as much again.
CustomMaterial {
    property color _Color: "white"
    // The colour that a pearl finish turns to where it faces away.
    property color _PearlColor: "white"
    // Below 0 the surface is opaque; 0 to 1 is glass from blacked out to clear.
    property real _Transprnt: -1
    readonly property real cover: _Transprnt < 0 ? 1 : 0.97 - 0.82 * Math.pow(_Transprnt, 0.6)
    property real _RefIntensity: 1
    property real pearl: 0
    property real metalness: 0
    property real roughness: 0.35
    property real clearCoat: 1
    // 0 none, 1 carbon, 2 wood, 3 flake, 4 holographic.
    property int grain: 0
    // Takes its look from the mesh: lamps, grilles, chrome, rubber.
    property bool fixedFinish: false
    // Closed shapes have no inside to draw. The inside of a panel or a window is drawn apart by
    // CarBody.qml.
    property bool solid: fixedFinish
    property real braking: 0
    property real groundShade: 0.35

    // The reflection mode, and the panorama that the race mode mixes in.
    property string keyword: "Cubemap_Assigned"
    property string _Cube: "Reflexion/City"
    property real outdoors: keyword === "Both_T" ? 1 : 0
    property real stripLights: ({ Cubemap_T: 3.2, Cubemap_Assigned: 2.4 })[keyword] ?? 0.8
    property TextureInput cityLights: Sampler {
        texture: Texture {
            source: `../../icons/${_Cube}.svg`
            tilingModeVertical: Texture.ClampToEdge
        }
    }

    readonly property Probe lighting: CarLighting.probe
    property vector3d keyDirection: toLight(lighting?.key)
    property vector3d keyLight: lampLight(lighting?.key)
    property vector3d fillDirection: toLight(lighting?.fill)
    property vector3d fillLight: lampLight(lighting?.fill)
    property vector3d ambientPosX: lighting?.ambient[0] ?? Qt.vector3d(0, 0, 0)
    property vector3d ambientNegX: lighting?.ambient[1] ?? Qt.vector3d(0, 0, 0)
    property vector3d ambientPosY: lighting?.ambient[2] ?? Qt.vector3d(0, 0, 0)
    property vector3d ambientNegY: lighting?.ambient[3] ?? Qt.vector3d(0, 0, 0)
    property vector3d ambientPosZ: lighting?.ambient[4] ?? Qt.vector3d(0, 0, 0)
    property vector3d ambientNegZ: lighting?.ambient[5] ?? Qt.vector3d(0, 0, 0)

    function toLight(lamp: DirectionalLight): vector3d {
        return lamp ? lamp.forward.times(-1) : Qt.vector3d(0, 1, 0)
    }

    // The lamp's colour in linear light, as bright as it shines.
    function lampLight(lamp: DirectionalLight): vector3d {
        if (!lamp) return Qt.vector3d(0, 0, 0)
        const linear = part => part <= 0.04045 ? part / 12.92 : Math.pow((part + 0.055) / 1.055, 2.4)
        const color = lamp.color
        return Qt.vector3d(linear(color.r), linear(color.g), linear(color.b)).times(lamp.brightness)
    }

    shadingMode: CustomMaterial.Unshaded
    cullMode: solid || _Transprnt < 0 ? Material.BackFaceCulling : Material.NoCulling
    vertexShader: "shaders/car.vert"
    fragmentShader: "shaders/car.frag"
}
