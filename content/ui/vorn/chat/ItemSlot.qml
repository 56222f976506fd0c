import QtQuick
import Kit

// An item of the picker; the one picked is lit.
Tappable {
    Script.type: "SimpleItemDrawer"

    id: root

    width: 112; height: 112
    checkable: true

    Plate {
        anchors.fill: parent
        cut: 12
        color: root.checked ? Theme.alpha(Theme.accent, 0.35) : root.down ? Theme.glassBottom : Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: root.checked ? Theme.accent : Theme.line
    }
    Picture { id: icon; anchors { fill: parent; margins: 14 } }
}
