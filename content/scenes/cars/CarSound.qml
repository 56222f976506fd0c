import QtQuick3D
import Holeshot

// The sound of one engine. It goes under a car model.
Node {
    id: root
    Script.type: "CarSound, EngineSoundBridge"

    property string layout: "Inline"
    property int cylinders: 4
    property real litres: 2
    property bool diesel: false

    Node {
        id: main
        Script.type: "EngineSynthesiser"

        readonly property string layout: root.layout
        readonly property int cylinders: root.cylinders
        readonly property real litres: root.litres
        readonly property bool diesel: root.diesel
    }
}
