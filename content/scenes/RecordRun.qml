import QtQuick
import QtQuick3D
import Kit
import World
import "../ui/race/hud"
import "cars"
import "maps"

// A developer's strip for recording and replaying a run: `holeshot --scene RecordRun`.
Item {
    id: root
    Script.type: "RecordManager"

    property Component carTemplate: CarModel { carName: "A_RS5" }
    property bool simulated: false
    // The car on the strip.
    property Node car: null

    anchors.fill: parent

    Item {
        id: api
        Script.type: "QuillbrookAPI"

        property bool dontDestroyOnLoad: true
        property bool showDebug: true
    }

    Viewport {
        probe: map.probe

        AirportMap { id: map }
        Node { id: spawnpoint; x: 2.6; z: -2.5 }
        VirtualCamera { follow: root.car; followOffset: "-1.75,1.5,-6.5"; lookAt: root.car; lookOffset: "-1.45,0.3,5" }
    }

    Item {
        id: dashboard
        Script.type: "PlainDashboard"

        readonly property Item digitalSpeedGauge: analogRpmGauge.speedReadout
        readonly property Item digitalRPMGauge: analogRpmGauge.gearReadout

        anchors.fill: parent

        RevCounter { id: analogRpmGauge; Script.type: "RevDial"; visible: true }
    }

    Strip {
        x: Theme.margin
        y: Theme.margin
        width: 190
        height: Theme.buttonHeight

        Figure { id: timerText; anchors.centerIn: parent; text: "0.00"; font.pixelSize: 40 }
    }

    Row {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }

        PrimaryButton { text: qsTr("Start"); icon: "play"; onClicked: root.Script.call("OnStartButtonClicked") }
        SecondaryButton { text: qsTr("Replay"); icon: "replay"; onClicked: root.Script.call("OnReplayButtonClicked") }
        SecondaryButton { text: qsTr("Send record"); icon: "upload"; onClicked: root.Script.call("SendRecord") }
        SecondaryButton { text: qsTr("Test post"); icon: "server"; onClicked: api.Script.call("SendNumeVarsta") }
    }

    Item {
        x: 44
        y: root.height - height - 26
        width: 150
        height: 204

        Pedal {
            onPressed: root.Script.call("OnAcclerationButtonClicked")
            onDownChanged: root.Script.call("ChangeButtonAccelerationStatus", down)
        }
    }

    Column {
        anchors { right: parent.right; bottom: parent.bottom; margins: 30 }
        spacing: 20

        Item {
            width: 190
            height: 132

            Paddle { text: qsTr("Nitro"); icon: "fire"; onPressed: root.Script.call("OnNOSButtonClicked") }
        }

        Item {
            width: 190
            height: 160

            Paddle { text: qsTr("Shift"); icon: "chevron-double-up"; onPressed: root.Script.call("OnChangeGearButtonClicked") }
        }
    }
}
