import QtQuick
import Kit

// A glyph of the icon font; content/data/ui/glyphs.csv lists the names.
Picture {
    property string name
    property real size: 24

    implicitWidth: size
    implicitHeight: size
    picture: name ? "Glyphs/" + name : ""
    color: Theme.text
}
