import QtQuick
import Kit

// A row of controls that comes and goes in the bottom right corner of a screen.
View {
    default property alias content: row.data

    anchors { right: parent.right; bottom: parent.bottom }
    width: row.width
    height: 64
    visible: false

    Row { id: row; height: parent.height; spacing: 4 }
}
