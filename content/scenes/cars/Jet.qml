import QtQuick
import QtQuick3D
import Holeshot

// A flame or a light trail that streams backwards: two crossed sheets, so it shows from any side.
Node {
    id: jet

    // What the particle clock asks of an effect.
    property bool playing: true
    readonly property real lifeSeconds: 0.5
    property int kind: Glow.Flame
    property size size
    property color color
    // Written by the engine.
    property real seconds: 0

    component Sheet: Glow {
        kind: jet.kind
        size: jet.size
        color: jet.color
        seconds: jet.seconds
        z: -jet.size.height / 2
    }

    Script.type: "ParticleClock"

    Sheet {}
    Node {
        eulerRotation.z: 90

        Sheet {}
    }
}
