import QtQuick
import Kit

// The night street behind the tabs, in layers that drift after the finger.
Screen {
    id: root

    Script.type: "PlainView, Parallax"

    // How far the street is darkened for the tiles in front of it, 0 to 1.
    property real dim: 0
    readonly property Item layers: street

    // Starts up and to the left by its amplitude, so that no drift uncovers an edge.
    component Layer: Picture {
        property real amplitude
        property real speed: 6

        x: -amplitude
        y: -amplitude
        width: parent.width + amplitude
        height: parent.height + amplitude
        fit: Picture.Cover
    }

    viewCategory: "Main"; viewName: "Background"

    Item {
        id: street
        anchors.fill: parent

        Layer { picture: "Hub/Sky"; amplitude: 6 }
        Layer { picture: "Hub/Skyline"; amplitude: 14 }
        Layer { picture: "Hub/Street"; amplitude: 26 }
        Layer { picture: "Hub/Foreground"; amplitude: 40 }
    }
    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 * root.dim; visible: opacity > 0 }
    // The career map lingers behind for a moment after it is left.
    Blocker {}
}
