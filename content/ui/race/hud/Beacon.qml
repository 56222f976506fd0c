import QtQuick
import Kit

// An outline that swells out of its parent again and again, to say "press here".
Plate {
    anchors.fill: parent
    scale: 1 + 0.22 * pulse.progress
    opacity: 1 - pulse.progress
    color: "transparent"
    borderColor: Theme.text
    borderWidth: 3

    Clip { id: pulse; seconds: 0.9; loop: true; autoPlay: true; realTime: true }
}
