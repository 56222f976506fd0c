import QtQuick
import Kit

// One entry in the list of a group's parts.
Tappable {
    id: root

    Script.type: "PartButton"

    readonly property color selectedColor: Theme.text
    readonly property color unSelectedColor: Theme.steel

    implicitHeight: Theme.touchSize

    Plate {
        anchors.fill: parent
        cut: 8
        color: Theme.glassTop
        color2: Theme.glassBottom
        borderColor: root.hovered ? Theme.steel : Theme.line
    }
    Plate {
        id: selectedImage
        anchors.fill: parent
        cut: 8
        horizontal: true
        color: Theme.alpha(Theme.accent, 0.6)
        color2: Theme.alpha(Theme.accent, 0.08)
        borderColor: Theme.accent
    }
    Heading { id: buttonText; x: 16; width: root.width - 28; height: root.height; font.pixelSize: 19 }
}
