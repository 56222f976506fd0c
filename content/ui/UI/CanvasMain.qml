import QtQuick

// Where the backend's windows live: over the whole scene, in front of its screens.
Item {
    anchors.fill: parent
    z: 100
}
