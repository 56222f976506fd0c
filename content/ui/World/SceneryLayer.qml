import QtQuick
import QtQuick3D
import Holeshot

// One mesh of a Scenery, with the shader of the same name.
Model {
    id: root

    property string place: "Dealer"
    property string kind: "solid"
    property Atmosphere atmosphere: Atmosphere {}
    property color tint: "white"
    readonly property bool blended: ["overlay", "glow", "reflection"].includes(kind)

    // The shaders work on display colours; a `color` property would reach them as linear light.
    function display(color: color): vector3d {
        return Qt.vector3d(color.r, color.g, color.b)
    }

    component Mipmapped: Texture {
        generateMipmaps: true
        mipFilter: Render.quality >= Render.High ? Texture.Linear : Texture.Nearest
    }

    SceneryGeometry {
        id: faces
        path: `scenery/${root.place}/${root.kind}.faces`
        quality: Render.quality
    }

    castsShadows: false
    receivesShadows: false
    geometry: faces.empty ? null : faces
    materials: CustomMaterial {
        property TextureInput atlas: Sampler {
            texture: Mipmapped { sourceItem: Render.commonPicture(root, "scenery/atlas.png") }
        }
        property TextureInput grain: Sampler {
            texture: Mipmapped { sourceItem: Render.commonPicture(root, "scenery/grain.png") }
        }
        property TextureInput groundLight: Sampler {
            texture: Texture {
                sourceItem: Render.picture(root, `scenery/${root.atmosphere.place}/light.jpg`)
                tilingModeHorizontal: Texture.ClampToEdge
                tilingModeVertical: Texture.ClampToEdge
            }
        }
        property vector4d groundArea: root.atmosphere.groundArea
        property vector3d haze: root.display(root.atmosphere.haze)
        property real hazeDensity: root.atmosphere.hazeDensity
        property vector3d toSun: root.atmosphere.toSun
        property vector3d sunGlint: root.display(root.atmosphere.sunGlint)
        property real unevenness: root.atmosphere.unevenness
        property real filterBias: Render.sharpFiltering ? -1.5 : 0
        property vector4d tint: Qt.vector4d(root.tint.r, root.tint.g, root.tint.b, 1)
        property bool mirrored: root.kind === "reflection"

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "shaders/scenery.vert"
        fragmentShader: `shaders/${root.kind}.frag`
        cullMode: root.kind === "cutout" ? Material.NoCulling : Material.BackFaceCulling
        sourceBlend: root.blended ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: root.blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    }
}
