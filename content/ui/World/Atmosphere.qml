import QtQuick

// The air and the ground light that all the scenery of one map or stage shares.
QtObject {
    // The forged scenery whose light map lies on the ground.
    property string place: "Dealer"
    // What that light map covers, as the forge baked it: least x and z, then width and length.
    property vector4d groundArea: Qt.vector4d(-12, -12, 24, 24)
    // Outdoors, the colour of the sky at the horizon.
    property color haze: "#8A94A6"
    property real hazeDensity: 0
    property vector3d toSun: Qt.vector3d(0, 1, 0)
    property color sunGlint: "black"
    // 0 for a polished floor, 1 for open ground.
    property real unevenness: 0
}
