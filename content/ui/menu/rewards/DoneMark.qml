import QtQuick
import Kit

// Stands in place of a button once there is nothing more to take.
Row {
    property alias text: label.text

    spacing: 8

    Icon { y: 1; name: "check-circle"; size: 28; color: Theme.good }
    Heading { id: label; height: 30; text: qsTr("Claimed"); color: Theme.good; font.pixelSize: 22 }
}
