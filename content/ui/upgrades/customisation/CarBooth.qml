import QtQuick
import QtQuick3D
import Kit
import World
import core
import "../../../scenes/stages"

// What the tuning and paint scenes share: the booth, the camera and the top bar. Its children are
// the scene's screens.
Item {
    id: booth

    default property alias screens: screenList.data
    // How much of the right side the open screen covers; the car keeps clear of it.
    property real coveredRight: 0
    // Tuning is done in the workshop, and painting in the booth.
    property bool workshop: false

    readonly property Node carParentTransform: turntable
    readonly property Node cameraOrbit: orbit
    readonly property Node cameraOrbitTouch: orbit
    readonly property Node wheelParticle: smoke

    component Smoke: Particles {
        color: Qt.alpha(smoke.color, 0.5)
        rate: 16
        maxParticles: 40
        lifeSeconds: 1.8
        startSize: 0.4
        endSize: 1.5
        velocity: Qt.vector3d(0, 0.35, -0.9)
    }

    Viewport {
        probe: booth.workshop ? workshopStage.probe : paintStage.probe
        smoothEdges: Render.quality >= Render.Medium

        PaintShopStage { id: paintStage; visible: !booth.workshop }
        UpgradeShopStage { id: workshopStage; visible: booth.workshop }
        Node { id: turntable }
        Node {
            id: smoke

            property color color: "white"
            readonly property vector3d hub: orbit.target?.measures.rear.hub ?? Qt.vector3d(0, 0, 0)

            visible: false
            position: Qt.vector3d(0, 0.2, hub.z - 0.3)

            Smoke { x: smoke.hub.x + 0.1 }
            Smoke { x: -smoke.hub.x - 0.1 }
        }
        OrbitCamera {
            id: orbit

            readonly property real coveredShare: booth.coveredRight / Math.max(1, booth.width)

            // The usual view is raised, to show what lies on the floor.
            viewPoints: [Qt.vector3d(0, 6, 6.4), Qt.vector3d(152, 9, 6.8), Qt.vector3d(90, 4, 7), Qt.vector3d(62, 2, 5), Qt.vector3d(42, 12, 7.3)]
            fieldOfView: 32 * Math.max(1, (target?.length ?? 0) / 4.8) / (1 - 0.62 * coveredShare)
            targetAside: Qt.point(-0.76 * fieldOfView * coveredShare, (booth.workshop ? 2.4 : 1.6) - 5 * coveredShare)
        }
    }

    Screens {
        id: screenList

        TopBar { Script.type: "MultipleGarageTopBar" }
        InfoPopup {}
    }
}
