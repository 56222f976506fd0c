import QtQuick
import World

// A runway on a clear morning, under snowy mountains.
RaceMap {
    name: "Airport"
    haze: "#BCD2E2"
    hazeDensity: 0.0007
    toSun: Qt.vector3d(0.62, 0.62, -0.481)
    sunColor: "#FFF6E8"
    sunBrightness: 1.2
}
