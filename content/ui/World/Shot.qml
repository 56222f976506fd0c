import QtQuick
import Holeshot

// A camera that a timeline (a Clip) cuts to for a while, and that glides from one offset to another.
// The offsets are from `follow`, or places in the scene if there is none.
VirtualCamera {
    property Clip timeline: null
    property real from: 0
    property real to: 1
    property vector3d startOffset
    property vector3d endOffset: startOffset
    readonly property real progress: Math.max(0, Math.min(1, ((timeline?.time ?? 0) - from) / (to - from)))

    visible: timeline !== null && timeline.playing && timeline.time >= from && timeline.time <= to
    priority: 50
    blendSeconds: 0
    followOffset: startOffset.plus(endOffset.minus(startOffset).times(progress))
    position: followOffset
}
