import QtQuick
import QtQuick3D
import Holeshot

// One way to frame the scene of a Viewport; `visible` switches it on. Without `follow` it stands
// where the node is, and without `lookAt` it looks along the node's -z.
Node {
    property int priority: 0
    property real fieldOfView: 55
    // How long the view takes to come to this camera: 0 cuts, below 0 leaves it to the viewport.
    property real blendSeconds: -1

    // Offsets are along the scene's axes, so a car that pitches does not rock the camera.
    property Node follow: null
    property vector3d followOffset
    property Node lookAt: null
    property vector3d lookOffset
    // Seconds. The camera falls back by the target's acceleration times the square of this.
    property real damping: 0
    property real roll: 0

    // What the noise starts with.
    property real amplitudeGain: 0
    property real frequencyGain: 1

    Script.type: "VirtualCamera"
}
