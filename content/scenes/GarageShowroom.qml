import QtQuick
import QtQuick3D
import Kit
import World
import core
import garage
import menu
import modes
import race
import "stages"

// The dealer.
Item {
    Script.type: "ShowroomManager"

    readonly property Item closePreviewButton: overlays.closePreviewButton
    readonly property Node mainCameraObj: cameraOrbit

    Viewport {
        id: stage
        Script.type: "CarStage"

        readonly property Node cameraOrbitTouch: cameraOrbit

        probe: room.probe
        smoothEdges: Render.quality >= Render.Medium

        DealerStage { id: room }
        Node { id: carParentTransform }
        StageCamera { id: cameraOrbit; centred: overlays.closePreviewButton.visible || engineScreen.visible }

        // The film of a purchase: along the flank, past the tail, and back from the nose.
        Shot {
            timeline: cinematicCameraObj.timeline; from: 0; to: 1.4
            startOffset: "3,0.45,3.2"; endOffset: "3.3,0.55,1.4"
            lookAt: carParentTransform; lookOffset: "0.4,0.5,1"; fieldOfView: 34
        }
        Shot {
            timeline: cinematicCameraObj.timeline; from: 1.4; to: 2.8
            startOffset: "-3.6,1.5,-4.6"; endOffset: "-1.4,0.9,-5.6"
            lookAt: carParentTransform; lookOffset: "0,0.65,-0.8"; fieldOfView: 32
        }
        Shot {
            timeline: cinematicCameraObj.timeline; from: 2.8; to: 5.4
            startOffset: "-0.8,0.5,5.4"; endOffset: "4.4,1.3,6"
            lookAt: carParentTransform; lookOffset: "0,0.5,0"; fieldOfView: 34
        }
    }

    Screens {
        CategoryScreen {}
        CarListScreen {}
        DailyBattleScreen {}
        StartEngineScreen { id: engineScreen; carStage: stage }
        ChooseCarTutorialScreen { hintBoughtCar: boughtCarBubble }
        StageOverlays { id: overlays }
        PurchaseFilm { id: cinematicCameraObj }
        AvatarBubble {
            id: boughtCarBubble
            x: parent.width - width - Theme.margin
            y: 96
            viewName: "BoughtCar"
            avatar: "CarDealer"
            speaker: qsTr("Dealer")
            text: qsTr("Good choice. Now go and meet the crews that run this city.")
        }

        ShowroomTopBar {}
        AllInfo {}
        ParkingScreen { z: Theme.barLayer - 1 }

        TeamPresentation { id: teamPresentationObj }

        BuyCarPopup {}
        TestDrivePopup {}
        ParkingPopup {}
        SamplePopup {}
    }
}
