import QtQuick
import Kit
import online

// The player's private dialogs, with the chosen one beside them.
Page {
    Script.type: "SocialPrivate"

    readonly property Item chatView: chat
    readonly property Item dialogGroup: group
    readonly property Item dialogScroller: list
    property Component braskDialogUI: DialogRow { group: group }

    viewCategory: "Social"; viewName: "SocialPrivate"
    title: qsTr("Messages")
    subtitle: qsTr("Your private chats")

    ToggleGroup { id: group }
    ScrollView {
        id: list

        Script.type: "MessageDialogScroller"

        readonly property int poolCount: 20

        width: 420
        height: parent.height
        spacing: 10
        clip: true
        emptyIcon: "message-outline"
        emptyText: qsTr("No private chats yet. Open a racer's card to write to them.")
    }
    Panel {
        anchors { fill: parent; leftMargin: list.width + 16 }
        visible: !chat.visible

        EmptyState {
            anchors.centerIn: parent
            icon: "message-text-outline"
            text: qsTr("Choose a chat on the left.")
        }
    }
    ChatView {
        id: chat
        anchors { fill: parent; leftMargin: list.width + 16 }
        visible: false
    }
}
