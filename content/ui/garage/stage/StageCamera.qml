import QtQuick
import World

// Keeps the car clear of the panel at the right and the strip below, unless it is `centred`.
OrbitCamera {
    property bool centred: false
    property real aside: centred ? 0 : 1

    targetAside: Qt.point(-7.5 * aside, 0.5 * aside)

    Behavior on aside { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
}
