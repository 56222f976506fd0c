import QtQuick
import QtQuick3D
import Holeshot

// Shows the 3D nodes declared in it, through whichever of its virtual cameras leads.
Item {
    id: root

    default property alias nodes: view.data
    // The `probe` of the map or stage on show, which lights the cars in it.
    property Probe probe: null
    property real defaultBlendSeconds: 0.8
    property real farClip: [300, 400, 500, 1000][Render.quality]
    property bool vignette: Render.quality >= Render.Medium
    property bool smoothEdges: Render.quality >= Render.High
    // What a Ref to the CameraBrain binds to.
    readonly property Item brain: view
    readonly property Camera camera: output

    anchors.fill: parent
    onProbeChanged: CarLighting.probe = probe
    Component.onCompleted: CarLighting.probe = probe

    // When the probe of another view goes, the cars take this one's again.
    Connections {
        target: CarLighting
        function onProbeChanged() {
            // A view on its way out has no root left.
            if (root && root.probe && !CarLighting.probe) CarLighting.probe = root.probe
        }
    }

    View3D {
        id: view

        // The picture is made in the window's pixels, which design units are not.
        readonly property real pixelsPerUnit: Display.scale * (Render.halfResolution ? 0.5 : 1)
        readonly property real defaultBlendSeconds: root.defaultBlendSeconds

        Script.type: "CameraBrain"
        width: Math.ceil(root.width * pixelsPerUnit)
        height: Math.ceil(root.height * pixelsPerUnit)
        scale: 1 / pixelsPerUnit
        transformOrigin: Item.TopLeft
        camera: output
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "#0B0E14"
            antialiasingMode: root.smoothEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        }

        PerspectiveCamera {
            id: output

            // The field of view at 16:9. A narrower window shows more above and below.
            property real framing: 55
            readonly property real narrowness: Math.max(1, 16 / 9 * root.height / Math.max(1, root.width))

            fieldOfView: Math.atan(Math.tan(framing * Math.PI / 360) * narrowness) * 360 / Math.PI
            clipNear: 0.3
            clipFar: root.farClip
            frustumCullingEnabled: firstFrames.left === 0
        }
    }

    // The first frames draw everything, in view or not, so that all shaders are compiled then.
    Connections {
        id: firstFrames

        property int left: 3

        target: left > 0 ? Display : null
        function onFrameSwapped() { firstFrames.left-- }
    }

    component Shade: Rectangle {
        width: parent.width
        height: parent.height * 0.2
        gradient: Gradient {
            GradientStop { position: 0; color: "#6605070C" }
            GradientStop { position: 0.45; color: "#2205070C" }
            GradientStop { position: 1; color: "#0005070C" }
        }
    }

    Shade { visible: root.vignette }
    Shade { visible: root.vignette; y: parent.height - height; rotation: 180 }
}
