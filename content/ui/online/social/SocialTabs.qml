import QtQuick
import Kit
import core

// Switches between the screens of the social area.
View {
    Script.type: "RightBarSocial"

    // A red dot while something waits behind a tab.
    component Dot: Item {
        readonly property Item badgeObj: dot

        anchors.fill: parent

        RedDot { id: dot; objectName: "badgeObj" }
    }

    viewCategory: "Social"; viewName: "RightBar"
    x: parent.width - width - Theme.margin
    y: Theme.topBarHeight + 20
    z: 6
    width: buttons.width
    height: buttons.height
    visible: false

    TabRow {
        id: buttons

        ChoiceButton {
            Script.type: "RightBarButton"

            property string viewName: "Chat"

            text: qsTr("Chat"); icon: "message-text"
        }
        ChoiceButton {
            Script.type: "RightBarButton"

            property string viewName: "Friends"

            text: qsTr("Friends"); icon: "account-multiple"

            Dot {
                Script.type: "BraskFriendsBadge"

                readonly property string updateLogic: "UPDATE_WITH_INTERVAL"
                readonly property int intervalMiliseconds: 5000
            }
        }
        ChoiceButton {
            Script.type: "RightBarButton"

            property string viewName: "SocialPrivate"

            text: qsTr("Messages"); icon: "message"

            Dot { Script.type: "BraskUnreadMessageBadge" }
        }
        ChoiceButton {
            Script.type: "RightBarButton"

            property string viewName: "Leaderboards"

            text: qsTr("Leaders"); icon: "trophy"
        }
    }
}
