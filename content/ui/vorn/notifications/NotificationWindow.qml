import QtQuick
import Kit
import "../popups"
import "../chat"
import vorn.badges

// The package's inbox: the backend's messages with their rewards, and the private dialogs.
PackagePopup {
    id: root
    Script.type: "NotificationWindow"

    readonly property Item tabListener: tabs
    readonly property Item notificationScroller: messageList
    readonly property Item dialogScroller: dialogList
    readonly property Item notificationDrawer: drawer
    readonly property Item messageBadge: messagesBadge
    readonly property Item chatView: chat
    readonly property Item dialogGroup: dialogs
    property string specificCategory: ""
    property string query: "GLOBAL"

    title: qsTr("Inbox")
    closeOperation: "CloseWindow"
    frameWidth: 1060

    TabRow {
        id: tabs
        Script.type: "NotificationTabListener"

        readonly property var allTabs: [messagesTab, privateTab]

        TabButton {
            id: messagesTab
            Script.type: "BraskButton, NotificationTab"

            property string tabType: "MESSAGES"
            readonly property Item title: messagesTab.textItem
            property color activeColor: Theme.text
            property color disableColor: Theme.steel

            text: qsTr("Messages")
            icon: "email"
            checkable: true
            checked: true
            group: tabs
            padding: 40

            CountBadge {
                id: messagesBadge
                Script.type: "ManualUpdateBadge"
                x: parent.width - width - 6; y: 2
            }
        }
        TabButton {
            id: privateTab
            Script.type: "BraskButton, NotificationTab"

            property string tabType: "PRIVATE"
            readonly property Item title: privateTab.textItem
            property color activeColor: Theme.text
            property color disableColor: Theme.steel

            text: qsTr("Private")
            icon: "forum"
            checkable: true
            group: tabs
        }
    }

    Item {
        width: parent.width
        height: 430

        ScrollView {
            id: messageList
            Script.type: "NotificationTitleScroller"

            readonly property int poolCount: 14

            width: 380
            height: parent.height
            spacing: 8
            clip: true
            emptyText: qsTr("No messages yet. News and gifts from the crew land here.")
            emptyIcon: "email-open"
        }
        ToggleGroup { id: dialogs }
        ScrollView {
            id: dialogList
            Script.type: "MessageDialogScroller"

            readonly property int poolCount: 14

            width: 380
            height: parent.height
            spacing: 8
            clip: true
            visible: false
            emptyText: qsTr("No private chats yet. Message a racer from their card.")
            emptyIcon: "forum"
        }

        Panel {
            id: drawer
            Script.type: "NotificationDrawer"

            readonly property Item title: drawerTitle
            readonly property Item body: drawerBody
            readonly property Item rewardDrawer: reward
            readonly property Item claimButtom: claimButton
            readonly property Item removeButtom: removeButton
            readonly property Item emptyState: pickHint

            x: 400
            width: parent.width - x
            height: parent.height

            EmptyState { id: pickHint; icon: "email"; text: qsTr("Choose a message to read it") }
            Heading { id: drawerTitle; x: 24; y: 20; width: parent.width - 48; font.pixelSize: 26; font.capitalization: Font.MixedCase }
            Flickable {
                x: 24; y: 66
                width: parent.width - 48
                height: reward.visible ? 170 : 270
                contentHeight: drawerBody.height
                clip: true

                Paragraph { id: drawerBody; width: parent.width; color: Theme.softText; font.pixelSize: 18 }
            }
            Item {
                id: reward
                Script.type: "RewardDrawer"

                readonly property Item bundleRoot: rewardRow

                x: 24; y: 250
                width: parent.width - 48
                height: 96
                visible: claimButton.visible

                Caption { text: qsTr("Reward") }
                Row { id: rewardRow; y: 24; spacing: Theme.gap }
            }
            PrimaryButton { id: claimButton; anchors { right: parent.right; bottom: parent.bottom; margins: 20 } width: 200; text: qsTr("Claim"); icon: "gift"; visible: false }
            SecondaryButton { id: removeButton; anchors { right: parent.right; bottom: parent.bottom; margins: 20 } width: 200; text: qsTr("Remove"); icon: "delete"; visible: false }
        }

        Panel {
            x: 400
            width: parent.width - x
            height: parent.height
            visible: dialogList.visible && !chat.visible

            EmptyState { icon: "forum"; text: qsTr("Choose a dialog to open it") }
        }
        Item {
            id: chat
            Script.type: "ChatView"

            readonly property Item messageInput: chatInput
            readonly property Item sendButton: chatSend
            readonly property Item scroller: chatList
            property Component messageTemplate: Component { SimpleChatMessage {} }

            x: 400
            width: parent.width - x
            height: parent.height
            visible: false

            Panel { anchors.fill: parent }
            ScrollView {
                id: chatList
                Script.type: "ChatScroller"

                readonly property int poolCount: 40

                anchors { fill: parent; margins: 16; bottomMargin: 84 }
                spacing: 6
                clip: true
                emptyText: qsTr("Say hello")
                emptyIcon: "message-text-outline"
            }
            Input { id: chatInput; x: 16; y: parent.height - 68; width: parent.width - 32 - 62 - Theme.gap; maximumLength: 300; icon: "message"; placeholder: qsTr("Write a message") }
            IconButton { id: chatSend; anchors { right: parent.right; bottom: parent.bottom; margins: 16 } icon: "send"; interactable: chatInput.interactable }
        }
    }
}
