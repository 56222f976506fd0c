import QtQuick
import QtQuick3D
import Holeshot

// Circles the car on a stage. Both a Ref to OrbitCamera and one to OrbitTouch bind to it.
VirtualCamera {
    property Node target: null
    // Yaw (0 is in front of the car, 90 on its left), pitch and distance.
    property var viewPoints: [
        Qt.vector3d(0, 6, 6.4),    // front
        Qt.vector3d(152, 8, 6.6),  // rear
        Qt.vector3d(90, 4, 7),     // side
        Qt.vector3d(62, 2, 5),     // wheels
        Qt.vector3d(38, 7, 7)      // the usual view
    ]
    property int firstViewPoint: 4
    property point pitchLimits: Qt.point(0, 28)
    property point distanceLimits: Qt.point(4.8, 8.4)
    // Degrees by which the target stands to the right of and above the middle, to clear a panel.
    property point targetAside

    Script.type: "VirtualCamera, OrbitCamera, OrbitTouch"
    lookOffset: Qt.vector3d(0, 0.7, 0)
    // A very long car still fits.
    fieldOfView: 34 * Math.max(1, (target?.length ?? 0) / 5.4)
}
