import QtQuick
import Kit

// One event at full size, with the way back to the list.
Item {
    id: root
    Script.type: "EventDetailDrawer"

    Panel { anchors.fill: parent; cut: 16 }
    BackButton {
        id: backButton
        x: 16; y: 16
        onClicked: root.Script.call("OnBackHandler")
    }
    Item {
        id: iconFrame
        anchors { left: parent.left; leftMargin: 40; top: backButton.bottom; topMargin: 20 }
        width: 200; height: 200

        Plate { anchors.fill: parent; cut: 16; color: Theme.raisedTop; color2: Theme.raisedBottom; borderColor: Theme.line }
        Picture { id: icon; anchors { fill: parent; margins: 24 } }
    }
    Column {
        anchors { left: iconFrame.right; leftMargin: 32; right: parent.right; rightMargin: 40; top: iconFrame.top }
        spacing: 14

        Heading { id: displayName; width: parent.width; font.pixelSize: 40; elide: Text.ElideRight }
        Paragraph { id: description; width: parent.width; color: Theme.softText; font.pixelSize: 22 }
    }
}
