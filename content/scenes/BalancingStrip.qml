import QtQuick
import QtQuick3D
import Kit
import World

// The makers' strip that times one model in every build: `holeshot --scene BalancingStrip`.
// Lane by lane from the left the builds follow the run order; a build that the model cannot take
// leaves its lane empty.
Item {
    id: root
    Script.type: "CarPerformanceRun"

    property var helpers: [{ carName: "A_RS5", turbo: true, supercharger: true, procharger: true }]
    property real laneWidth: 4
    property Probe probe: Probe { name: "City"; key: sun }
    readonly property int laneCount: 49
    readonly property real stripWidth: laneCount * laneWidth
    readonly property real stripLength: 1609.344

    // The markers, nearest first, as the export names them.
    readonly property var markers: [
        { label: "60 ft", z: 18.288 }, { label: "1/8", z: 201.168 }, { label: "1/4", z: 402.336 },
        { label: "1/2", z: 804.672 }, { label: "Mile", z: 1609.344 }]

    anchors.fill: parent

    Viewport {
        probe: root.probe
        farClip: 900

        Sky { name: "City" }

        DirectionalLight {
            id: sun
            eulerRotation: Qt.vector3d(-38, -150, 0)
            brightness: 1.1
            color: "#DDE6FF"
        }

        Node {
            id: spawnPointTransforms
            x: root.laneWidth / 2
        }

        Node { id: leader; x: root.stripWidth / 2 }

        // Asphalt with its run-off, the lane lines and the markers.
        Model {
            source: "#Rectangle"
            eulerRotation.x: -90
            position: Qt.vector3d(root.stripWidth / 2, 0, root.stripLength / 2 + 150)
            scale: Qt.vector3d((root.stripWidth + 60) / 100, (root.stripLength + 700) / 100, 1)
            materials: PrincipledMaterial { baseColor: "#1A1D24"; roughness: 0.85; metalness: 0 }
        }

        Repeater3D {
            model: root.laneCount + 1

            Model {
                required property int index
                source: "#Rectangle"
                eulerRotation.x: -90
                position: Qt.vector3d(index * root.laneWidth, 0.01, root.stripLength / 2 + 150)
                scale: Qt.vector3d(0.0025, (root.stripLength + 700) / 100, 1)
                materials: PrincipledMaterial { baseColor: "#3A4150"; lighting: PrincipledMaterial.NoLighting }
            }
        }

        Repeater3D {
            model: root.markers

            Node {
                required property var modelData
                z: modelData.z

                Model {
                    source: "#Rectangle"
                    eulerRotation.x: -90
                    position: Qt.vector3d(root.stripWidth / 2, 0.02, 0)
                    scale: Qt.vector3d(root.stripWidth / 100, 0.012, 1)
                    materials: PrincipledMaterial { baseColor: Theme.accent; lighting: PrincipledMaterial.NoLighting }
                }

                component Pole: Model {
                    source: "#Cylinder"
                    y: 3
                    scale: Qt.vector3d(0.004, 0.06, 0.004)
                    materials: PrincipledMaterial { baseColor: Theme.accentLight; lighting: PrincipledMaterial.NoLighting }
                }

                Pole { x: -1.5 }
                Pole { x: root.stripWidth + 1.5 }
            }
        }

        VirtualCamera {
            follow: leader
            followOffset: Qt.vector3d(0, 70, -95)
            lookAt: leader
            lookOffset: Qt.vector3d(0, 0, 10)
            fieldOfView: 58
        }
    }

    Strip {
        id: clock
        x: Theme.margin
        y: Theme.margin
        width: 360
        height: 92

        Column {
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
            spacing: 2

            Caption { text: qsTr("Balancing strip") }

            Row {
                spacing: 18

                Figure { id: timerText; text: "0.00"; font.pixelSize: 40; width: 130 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Caption { text: qsTr("Past the mile") }
                    Figure { id: finishCarsCountText; text: "0/0"; font.pixelSize: 24 }
                }
            }
        }
    }

    Row {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        SecondaryButton { text: qsTr("Stage"); icon: "gauge"; onClicked: root.Script.call("SetAcceleration") }
        PrimaryButton { text: qsTr("Run"); icon: "play"; onClicked: root.Script.call("Run") }
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        SecondaryButton { text: qsTr("Export CSV"); icon: "file-export"; onClicked: root.Script.call("ExportData") }
        SecondaryButton { text: qsTr("Save"); icon: "content-save"; onClicked: root.Script.call("SaveData") }
        SecondaryButton { text: qsTr("Load"); icon: "backup-restore"; onClicked: root.Script.call("LoadData") }
    }

    Strip {
        x: Theme.margin
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
        width: Math.min(560, root.width * 0.45)
        height: Theme.buttonHeight

        Label {
            id: statusText
            anchors { fill: parent; leftMargin: 26; rightMargin: 26 }
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: Theme.softText
            text: qsTr("Stage the cars, then run them down the mile.")
        }
    }
}
