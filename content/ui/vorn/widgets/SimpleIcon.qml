import QtQuick
import Kit

// An item's or a currency's picture on a glass tile, with its number across the foot.
Item {
    Script.type: "SimpleIcon"

    width: 112; height: 112

    Plate {
        anchors.fill: parent
        cut: 12
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: Theme.line
    }
    Picture { id: icon; anchors { fill: parent; margins: 16; bottomMargin: value.visible ? 26 : 16 } }
    Figure {
        id: value
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 24
    }
}
