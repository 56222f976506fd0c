import QtQuick
import QtQuick3D
import World

// A flat sheet of light or shade, lying on the ground with its far end towards -z. The shadow has a
// cheap shader of its own; every other kind shares glow.frag, which a car keeps compiled with a
// sheet too small to see, so the first nitro shot compiles nothing.
Model {
    id: sheet

    enum Kind { Shadow, Underglow, Picture, Flame, Trail }

    property int kind: Glow.Shadow
    property size size
    // How far a shadow or an underglow reaches beyond the car.
    property real margin: 0.5
    property color color: "white"
    property url picture: "../../icons/Cars/Neon/1.svg"
    property real seconds: 0

    source: "#Rectangle"
    eulerRotation.x: -90
    scale: Qt.vector3d(size.width / 100, size.height / 100, 1)
    materials: CustomMaterial {
        property int kind: sheet.kind
        property vector2d size: Qt.vector2d(sheet.size.width, sheet.size.height)
        property real margin: sheet.margin
        property color _Color: sheet.color
        property real seconds: sheet.seconds
        property TextureInput picture: Sampler { texture: Texture { source: sheet.picture } }

        shadingMode: CustomMaterial.Unshaded
        cullMode: Material.NoCulling
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
        vertexShader: "shaders/glow.vert"
        fragmentShader: sheet.kind === Glow.Shadow ? "shaders/shadow.frag" : "shaders/glow.frag"
    }
}
