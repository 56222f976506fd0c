import QtQuick
import Kit

// One colour of the clan crest editor; its colour is the swatch's.
Tappable {
    id: root

    property color color: "white"

    objectName: "colorButton"
    width: 48; height: 48

    Plate {
        anchors.fill: parent
        cut: 8
        color: root.color
        color2: Qt.darker(root.color, 1.25)
        borderColor: root.down ? Theme.text : Theme.brightLine
    }
}
