import QtQuick
import QtQuick3D
import Holeshot

// A painted sky with its distant hills or skyline (src/forge/art/sky).
Model {
    id: root

    property string name: "Desert"

    source: "#Cube"
    // Only so large that it is never culled; the shader places it.
    scale: Qt.vector3d(100, 100, 100)
    // Drawn last, where nothing else has been.
    depthBias: 200
    castsShadows: false
    receivesShadows: false
    materials: CustomMaterial {
        property TextureInput panorama: Sampler {
            texture: Texture {
                sourceItem: Render.picture(root, `skies/${root.name}.jpg`)
                tilingModeVertical: Texture.ClampToEdge
            }
        }

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "shaders/sky.vert"
        fragmentShader: "shaders/sky.frag"
        cullMode: Material.NoCulling
    }
}
