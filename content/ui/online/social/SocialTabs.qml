import QtQuick
import Kit
import core

// Switches between the screens of the social area.
View {
    Script.type: "RightBarSocial"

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
        }
        ChoiceButton {
            Script.type: "RightBarButton"

            property string viewName: "SocialPrivate"

            text: qsTr("Messages"); icon: "message"
        }
        ChoiceButton {
            Script.type: "RightBarButton"

            property string viewName: "Leaderboards"

            text: qsTr("Leaders"); icon: "trophy"
        }
    }
}
