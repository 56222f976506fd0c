import QtQuick
import Kit

// The raised plate behind a row of the clan lists.
Plate {
    anchors.fill: parent
    cut: 12
    color: Theme.raisedTop
    color2: Theme.raisedBottom
    borderColor: Theme.line
}
