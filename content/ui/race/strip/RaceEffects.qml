import QtQuick
import Kit

// The race's prepared sequences, and what they draw over the picture.
Item {
    id: root
    Script.type: "Effects"

    property bool nitro: false
    // How far a shift or the nitro has thrown the car ahead of the camera (m).
    readonly property real surge: 0.55 * kick.swell + 1.1 * rush
    // Follows `nitro` from 0 to 1 and back.
    property real rush: nitro ? 1 : 0

    readonly property var effects: [slowFinish, lateShift, kick]
    readonly property var freeze: [freezeIn, freezeOut]

    signal jolted(real degrees)
    signal silenced()
    signal resumed()

    anchors.fill: parent

    Behavior on rush { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }

    // Sets the pace of the game as it starts.
    component Pace: Clip {
        property real timeScale

        seconds: 0.1
        realTime: true
        onStarted: Script.call("SetTimeScale", timeScale)
    }

    // Holds its pace until `recovery`, then returns to full speed by its end.
    component SlowMotion: Pace {
        property real recovery

        onProgressChanged: {
            const share = Math.max(0, (time - recovery) / (seconds - recovery))
            Script.call("SetTimeScale", timeScale + (1 - timeScale) * Math.pow(share, 3))
        }
    }

    Pace { id: pause; timeScale: 0 }
    Pace { id: unPause; timeScale: 1 }
    Pace { id: freezeIn; timeScale: 0; onStarted: root.silenced() }
    Pace { id: freezeOut; timeScale: 1; onStarted: root.resumed() }
    SlowMotion { id: slowFinish; timeScale: 0.035; recovery: 1.4; seconds: 2.1 }
    SlowMotion { id: freezeFinal; timeScale: 0.045; recovery: 2.6; seconds: 3.3 }

    Feedback { id: kick; seconds: 0.55; punch: 0; onStarted: root.jolted(0.7) }
    Feedback { id: lateShift; seconds: 0.45; punch: 0; onStarted: root.jolted(0.9) }

    SpeedLines { strength: Math.max(root.rush, 0.55 * kick.swell); color: root.rush > 0 ? "#9ADCFF" : "white" }
    EdgeLight { color: Theme.info; opacity: 0.38 * root.rush }
    EdgeLight { color: Theme.bad; opacity: 0.7 * lateShift.swell }

    // The flash of the finish line's camera.
    Rectangle {
        readonly property Clip shot: freezeFinal.playing ? freezeFinal : slowFinish

        anchors.fill: parent
        visible: shot.playing && shot.time < 0.35
        opacity: 0.8 * (1 - shot.ease(shot.time, 0, 0.35))
    }

    Badge {
        x: Theme.margin
        y: Theme.margin
        height: 44
        visible: freezeFinal.playing
        text: qsTr("Photo finish")
    }
}
