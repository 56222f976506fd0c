import QtQuick
import Kit

// A short pulse that swells and shakes its target, by default its parent. For anything more,
// bind to `swell` or `progress` and add Cues.
Clip {
    id: root

    property Item target: parent
    // The scale added at the height of the pulse.
    property real punch: 0.25
    // The widest swing, in degrees.
    property real shake: 0
    // Rises from 0 to 1 and falls back.
    readonly property real swell: Math.sin(Math.PI * Math.sqrt(progress))

    seconds: 0.3
    realTime: true
    onSwellChanged: {
        if (target && punch !== 0)
            target.scale = 1 + punch * swell
    }
    onProgressChanged: {
        if (target && shake !== 0)
            target.rotation = shake * Math.sin(6 * Math.PI * progress) * (1 - progress)
    }
    onStopped: rewind()
}
