import QtQuick
import Kit

// A small slanted tag: a count, a class letter, a word of state.
Plate {
    id: root

    property alias text: label.text
    property alias textColor: label.color
    property alias textItem: label

    implicitWidth: Math.max(height * 1.25, label.implicitWidth + height * 0.9)
    implicitHeight: 24
    slant: height * Theme.lean
    color: Theme.accent

    Heading {
        id: label
        anchors.centerIn: parent
        font.pixelSize: root.height * 0.7
        color: root.color.g > 0.7 && root.color.a > 0.5 ? Theme.night : Theme.text
    }
}
