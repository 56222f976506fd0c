import QtQuick
import World

// A quay between container stacks and ships, toward the setting sun.
RaceMap {
    name: "Port"
    haze: "#D98A68"
    hazeDensity: 0.0011
    toSun: Qt.vector3d(0.42, 0.115, 0.9)
    sunColor: "#FFB070"
    sunBrightness: 1.3
    sunGlint: "#FFB060"
}
