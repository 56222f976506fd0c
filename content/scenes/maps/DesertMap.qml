import QtQuick
import World

// A highway between mesas in the late afternoon.
RaceMap {
    name: "Desert"
    haze: "#EBC9A6"
    hazeDensity: 0.0006
    toSun: Qt.vector3d(-0.8, 0.4, -0.447)
    sunColor: "#FFE4C0"
    sunBrightness: 1.3
}
