import QtQuick
import Kit
import core

QuestionPopup {
    Script.type: "LeaveQuickRaceMpPopup"

    viewName: "LeaveQuickRaceMpPopup"
    title: qsTr("Leave the race?")
    question: qsTr("You get your entry back, but not what you have raised. If time runs out, the race starts.")
    actionText: qsTr("Leave")
    cancelText: qsTr("Stay")

    Item {
        width: parent.width
        height: 92

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Caption { text: qsTr("Your opponent is paid") }
            Amount { id: betText; size: 40 }
        }
        TimerRing { id: timer; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
}
