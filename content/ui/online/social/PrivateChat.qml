import QtQuick
import Kit
import online

// A private chat with one racer, over the social area and under the top bar, whose back button
// closes it.
View {
    id: root

    readonly property Item view: chatView
    readonly property Item title: heading

    viewCategory: "Social"; viewName: "PrivateChat"
    anchors.fill: parent
    z: Theme.barLayer - 1
    visible: false

    Backdrop {
        anchors { fill: parent; topMargin: Theme.topBarHeight }

        Blocker {}
    }
    Heading {
        id: heading
        x: chatView.x; y: chatView.y - height - 12
        text: qsTr("Private chat")
    }
    ChatView {
        id: chatView
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBarHeight + 72 }
    }
}
