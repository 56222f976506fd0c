import QtQuick
import Kit
import online

// The room that every racer shares.
Page {
    Script.type: "BraskGloablChat"

    readonly property Item chatUI: view

    viewCategory: "Social"; viewName: "Chat"
    title: qsTr("Global chat")
    subtitle: qsTr("Tap a name to address that racer")

    ChatView { id: view; anchors { fill: parent; rightMargin: 0 } }
}
