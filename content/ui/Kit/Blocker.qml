import QtQuick
import Kit

// Keeps presses from whatever lies behind its parent.
PointerArea {
    anchors.fill: parent
    tappable: false
}
