import QtQuick
import Kit

// One thing that a recipe or an upgrade takes, and how many of it the player has.
Plate {
    Script.type: "DependencySlot"

    width: parent ? parent.width : 360
    height: 64
    cut: 10
    color: Theme.raisedTop
    color2: Theme.raisedBottom
    borderColor: Theme.line

    Picture { id: icon; x: 10; y: 8; width: 48; height: 48 }
    Row {
        x: 72
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Figure { id: presentTitle; font.pixelSize: 30; anchors.verticalCenter: parent.verticalCenter }
        Figure { text: "/"; font.pixelSize: 30; color: Theme.steel; anchors.verticalCenter: parent.verticalCenter }
        Figure { id: needTitle; font.pixelSize: 30; anchors.verticalCenter: parent.verticalCenter }
    }
    Icon { id: checkMark; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } name: "check-circle"; size: 32; color: Theme.good }
    Icon { id: close; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } name: "close-circle"; size: 32; color: Theme.bad }
}
