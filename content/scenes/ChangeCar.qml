import QtQuick
import QtQuick3D
import Kit
import World
import core
import garage
import menu
import "stages"

// The player's garage, where cars are equipped and sold.
Item {
    Script.type: "ChangeCarManager"

    readonly property Item closePreviewButton: overlays.closePreviewButton

    Viewport {
        id: stage
        Script.type: "CarStage"

        readonly property Node cameraOrbitTouch: cameraOrbit

        probe: room.probe
        smoothEdges: Render.quality >= Render.Medium

        GarageStage { id: room }
        Node { id: carParentTransform }
        StageCamera { id: cameraOrbit; centred: overlays.closePreviewButton.visible }
    }

    Screens {
        ChangeCarScreen {}
        StageOverlays { id: overlays }

        MainTopBar { inHub: false }
        AllInfo { changeCar: true; z: 5 }
        RefillScreen {}
        RepairScreen {}
        ParkingScreen {}

        SellCarPopup {}
    }
}
