import QtQuick
import Kit
import core

QuestionPopup {
    Script.type: "DeleteAccountPopup"

    viewName: "DeleteAccountPopup"
    title: qsTr("Delete account")
    accent: Theme.bad
    question: qsTr("Your cloud save, friends and leaderboard places will be gone for good. The save on this device stays.")
    cancelText: qsTr("Keep account")
    actionText: qsTr("Delete")
    actionButton.tint: Theme.bad
    actionButton.icon: "delete-forever"
}
