import QtQuick
import Kit

// One screen of the clan window: a back button, the title and the screen's body below them.
Item {
    id: root

    default property alias content: body.data
    property alias title: titleItem.text
    property alias subtitle: titleItem.subtitle
    // Items at the right of the title line.
    property alias header: headerRow.data
    // The operation that the back button and Escape run.
    property string backOperation: "BackHandler"

    anchors.fill: parent

    BackButton {
        id: back
        objectName: "clanBack"
        x: Theme.margin - 10; y: Theme.margin - 4
        onClicked: Script.call(root.backOperation)
    }
    Title {
        id: titleItem
        anchors { left: back.right; leftMargin: 4; verticalCenter: back.verticalCenter }
        width: Math.min(implicitWidth, headerRow.x - x - Theme.gap)
    }
    Row {
        id: headerRow
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: back.verticalCenter }
        spacing: Theme.gap
    }
    Item {
        id: body
        anchors { fill: parent; margins: Theme.margin; topMargin: back.y + back.height + 20 }
    }
}
