import QtQuick
import QtQuick3D
import Kit
import World
import core
import menu
import "stages"
import "../ui/upgrades/engines"
import "../ui/upgrades/mechanics"
import "../ui/upgrades/orders"
import "../ui/upgrades/parts"
import "../ui/upgrades/shop"

// The upgrade shop: the equipped car in a workshop, under the shop's screens.
Item {
    Script.type: "UpgradeManager"

    Viewport {
        id: stage
        Script.type: "CarStage"

        readonly property Node cameraOrbitTouch: cameraOrbit

        probe: room.probe
        smoothEdges: Render.quality >= Render.Medium

        UpgradeShopStage { id: room }
        Node { id: carParentTransform }
        OrbitCamera {
            id: cameraOrbit

            // 1 while the car stands back between the part list and the preview.
            property real aside: partsScreen.enabled && partsScreen.visible ? 1 : 0

            fieldOfView: (40 + 8 * aside) * Math.max(1, (target?.length ?? 0) / 5)
            targetAside: Qt.point(-5 * aside, 5 - 2 * aside)

            Behavior on aside { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        }
    }
    StageShade {}
    Screens {
        SelectUpgradeCategory {}
        SelectUpgradeSubCategory {}
        PartsScreen { id: partsScreen }
        EngineSwapScreen {}
        HireMechanicScreen {}
        UpgradeCourierScreen {}
        TopBar { Script.type: "UpgradeTopbar" }
        InfoPopup {}
        OrderPartPopup {}
        CourierPromotionalPopup {}
        HireMechanicPopup {}
        InfoEnginePopup {}
        SellEngineFromUpgrade {}
    }
}
