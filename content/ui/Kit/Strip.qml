import QtQuick
import Kit

// A slanted band of glass, for rows and read-outs.
Plate {
    implicitHeight: Theme.touchSize
    slant: height * Theme.lean
    color: Theme.glassTop
    color2: Theme.glassBottom
    borderColor: Theme.line
}
