import QtQuick
import Kit

// The opaque night background of a screen that has no 3D stage behind it.
Rectangle {
    id: root

    // The colour of the light that falls in from the right.
    property color color2: Theme.accent

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#151C2E" }
        GradientStop { position: 1; color: Theme.night }
    }

    Plate {
        x: root.width * 0.52
        width: root.width * 0.3 + slant
        height: root.height
        slant: height * Theme.lean
        color: Theme.alpha(root.color2, 0)
        color2: Theme.alpha(root.color2, 0.11)
    }
    Plate {
        x: root.width * 0.835
        width: 26 + slant
        height: root.height
        slant: height * Theme.lean
        color: Theme.alpha(root.color2, 0.02)
        color2: Theme.alpha(root.color2, 0.24)
    }
    Blocker {}
}
