import QtQuick
import Kit
import core

// Switches between the quests and the daily reward.
View {
    Script.type: "RightTobBar"

    readonly property bool initOnShow: true

    viewCategory: "Main"; viewName: "RightBarQuest"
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

            property string viewName: "Jobs"

            text: qsTr("Quests"); icon: "clipboard-check"
        }
        ChoiceButton {
            Script.type: "RightBarButton"

            property string viewName: "DailyReward"

            text: qsTr("Daily reward"); icon: "calendar-check"
        }
    }
}
