import QtQuick3D
import Holeshot

// A tagged box that cars report entering. With no depth it is a line across the track.
Node {
    Script.type: "TriggerVolume"

    property string tag
    property real width: 60
    property real depth: 0
}
