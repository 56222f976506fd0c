import QtQuick
import Kit

// One of a row of choices. Put tabs in a TabRow, so that their slanted edges meet.
Button {
    id: root

    property bool selected: checked
    // Lit while selected; code that switches a marker on and off may use it as that marker.
    property alias selectedObj: marker

    implicitHeight: Theme.touchSize
    padding: 26
    iconSize: 22
    font.pixelSize: 20
    textColor: marker.visible || hovered ? Theme.text : Theme.steel
    plate.color: Theme.glassTop
    plate.color2: Theme.glassBottom
    plate.borderColor: Theme.line

    Plate {
        id: marker
        parent: root.plate
        anchors.fill: parent
        visible: root.selected
        slant: root.plate.slant
        color: Theme.alpha(Theme.accent, 0.1)
        color2: Theme.alpha(Theme.accent, 0.5)

        Plate {
            y: parent.height - height
            width: parent.width - parent.slant + slant
            height: 4
            slant: 1
            color: Theme.accent
        }
    }
}
