import QtQuick
import Kit

// The title of a whole screen, behind the game's double slash, with an optional line below it.
Item {
    property alias text: heading.text
    property alias color: heading.color
    property alias subtitle: caption.text

    implicitWidth: heading.x + Math.max(heading.implicitWidth, caption.implicitWidth)
    implicitHeight: caption.text ? 64 : 46

    Plate { y: 8; width: 15; height: 30; slant: 7; color: Theme.accent }
    Plate { x: 12; y: 8; width: 11; height: 30; slant: 7; color: Theme.text }
    Heading { id: heading; x: 32; height: 46; font.pixelSize: 38 }
    Caption { id: caption; x: 32; y: 44 }
}
