import QtQuick
import QtQuick3D

// A room for one car, which stands at the origin and faces +z. The walls are 10.5 m away.
Node {
    id: root

    property alias name: air.place
    property string probeName: "Studio"
    property color lightColor: "white"
    readonly property Probe probe: Probe { name: root.probeName; key: lamp }

    Atmosphere { id: air }
    Scenery { atmosphere: air }

    // Lights only the car; the room's light is baked.
    DirectionalLight {
        id: lamp
        eulerRotation: Qt.vector3d(-55, 25, 0)
        color: root.lightColor
        brightness: 0.7
    }
}
