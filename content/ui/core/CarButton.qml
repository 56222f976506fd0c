import QtQuick
import Kit

// A car in a strip of cars. Binds as a CarButtons.
CardButton {
    id: root

    Script.type: "CarButtons"

    implicitWidth: 190
    implicitHeight: 104

    Plate {
        id: selectedImage
        anchors.fill: parent
        visible: false
        cut: 14
        color2: Theme.alpha(Theme.accent, 0.5)
        opacity: 0.3
    }
    Picture { id: carImage; anchors { fill: parent; margins: 8 } }
    Binding { root.selected: selectedImage.visible }
}
