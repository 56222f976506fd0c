import QtQuick
import Kit

// One owned item of a grid: its picture on a glass tile, its name, and the uses left in the corner.
Tappable {
    id: root
    Script.type: "BraskButton, InventorySlot"

    width: 132; height: 150
    onClicked: root.Script.call("ClickSlot")

    Plate {
        anchors.fill: parent
        cut: 12
        color: root.hovered ? Theme.alpha(Theme.accent, 0.22) : Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: root.down ? Theme.accent : Theme.line
    }
    Picture { id: icon; x: 18; y: 12; width: parent.width - 36; height: 96 }
    Label {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 8 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 16
        // A longer name gets smaller before it is cut short.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        color: Theme.softText
    }
    Plate {
        id: counterBack
        anchors { right: parent.right; top: parent.top; margins: 6 }
        width: Math.max(34, counter.implicitWidth + 16); height: 30
        cut: 6
        color: Theme.good

        Figure {
            id: counter
            anchors.centerIn: parent
            font.pixelSize: 20
            color: Theme.night
        }
    }
}
