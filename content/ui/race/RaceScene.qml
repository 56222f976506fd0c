import QtQuick
import QtQuick3D
import Kit
import World
import core
import menu
import modes
import "hud"
import "result"
import "strip"

// All of a race but its scenery, which each map's scene declares inside it.
Item {
    id: root
    Script.type: "RaceController"

    default property alias scenery: sceneryHolder.data
    property RaceMap map
    property alias city: raceCameraAndLength.city

    readonly property Item nosButtonParticles: hud.nitroGlow
    readonly property Node stopCarsObj: track.stopLine
    readonly property Node trainAnimator: map.train

    anchors.fill: parent

    Binding { target: root.map; property: "finishZ"; value: track.finishLine.z }
    Binding { target: root.map; property: "startLights"; value: hud.startLights }

    Item { Script.type: "RealtimeRaceRoom" }

    Viewport {
        id: viewport
        probe: root.map.probe

        Node { id: sceneryHolder }
        Track { id: track; chaseCamera: raceCameraAndLength.gameplayVc2 }
        Node { id: audioListener; Script.type: "AudioListener"; x: track.playerLane; y: 1.5 }

        CameraRig {
            id: raceCameraAndLength
            brain: viewport.brain
            cinematic: intro
            finishTransforms: track.finishMarkers
            finishLineTransform: track.finishLine
            falseStart: hud.startLights < 0
            surge: effects.surge
        }
    }

    RaceEffects {
        id: effects
        nitro: hud.nitroGlow.visible
        onJolted: degrees => raceCameraAndLength.Script.call("Jolt", degrees)
        onSilenced: root.Script.call("DisableCarSounds")
        onResumed: root.Script.call("EnableCarSoundsWithoutDelay")
    }

    Clip {
        id: intro
        seconds: 5
        onFinished: root.Script.call("FinishCinematic")

        Cue { at: 0.5; onReached: hud.Script.call("ShowRivalsData") }
    }

    Screens {
        Hud { id: hud }
        ResultScreen {}
        TournamentScreen { z: Theme.barLayer; barHeight: 0 }
        FailStartPopup {}
        WinnerTournamentPopup {}
    }
}
