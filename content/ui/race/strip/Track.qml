import QtQuick
import QtQuick3D
import Holeshot
import World

// The places and lines of the strip. The start line is at z = 0.
Node {
    id: root
    Script.type: "InstantiateCar, CameraController"

    property Node chaseCamera
    readonly property real playerLane: 2.6
    property alias stopLine: stopLine
    property alias finishLine: finishLine
    readonly property var finishMarkers: [eighth, quarter, half, mile]

    readonly property Node mainCameraTransform: chaseCamera
    readonly property var raceCameras: [eighth.cameras, quarter.cameras, half.cameras, mile.cameras]

    // The finish of one length of race, with its own view of the line.
    component FinishMarker: Node {
        id: marker

        property string raceLength
        property alias cameras: cameras

        visible: false

        Node {
            id: cameras
            Script.type: "RaceCameras"

            readonly property string raceLength: marker.raceLength
            readonly property Node finishCamera: VirtualCamera {
                parent: cameras
                visible: false
                priority: 20
                position: "0,4.5,16"
                lookAt: marker
            }
        }
    }

    Node { id: playerSpawnpointTransform; x: root.playerLane; z: -8 }
    Node { id: opponentSpawnpointTransform; x: -root.playerLane; z: -8 }

    // A car stops a hand's length past this line.
    TriggerVolume { id: stopLine; tag: "StopCars"; z: -0.2 }
    TriggerVolume { tag: "60ft"; z: 18.288 }

    FinishMarker { id: eighth; raceLength: "Double_Quarter_Mile"; z: 201.168 }
    FinishMarker { id: quarter; raceLength: "Qouarter_Mile"; z: 402.336 }
    FinishMarker { id: half; raceLength: "Half_Mile"; z: 804.672 }
    FinishMarker { id: mile; raceLength: "One_Mile"; z: 1609.344 }

    Node {
        id: finishLine

        TriggerVolume { tag: "CloseToFinish"; z: -25 }
        TriggerVolume { tag: "CloseToFinishFreze"; z: -3 }
        TriggerVolume { tag: "Finish" }
        TriggerVolume { tag: "DeleteCar"; z: 400 }
    }
}
