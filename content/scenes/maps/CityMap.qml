import QtQuick
import World

// A wet avenue through a neon city at night, with a tunnel of light and a bridge.
RaceMap {
    name: "City"
    haze: "#5A2C78"
    hazeDensity: 0.0015
    toSun: Qt.vector3d(0.2, 0.85, -0.49)
    sunColor: "#D8DCFF"
    sunBrightness: 0.7
}
