import QtQuick
import Kit
import menu

Page {
    Script.type: "ChooseDataScreen"

    viewCategory: "Main"; viewName: "ChooseDataScreen"
    z: Theme.popupLayer + 10
    title: qsTr("Choose your save")
    subtitle: qsTr("The one you keep replaces the other for good")
    barHeight: 0
    backdrop.color2: Theme.info

    Row {
        id: cards
        anchors { centerIn: parent; verticalCenterOffset: -Theme.buttonHeight / 2 }
        spacing: 32

        SaveCard { id: localButton; heading: qsTr("On this device"); icon: "cellphone" }
        SaveCard { id: onlineButton; heading: qsTr("In the cloud"); icon: "cloud" }
    }
    Row {
        id: waitingObj
        anchors { top: cards.bottom; topMargin: 36; horizontalCenter: parent.horizontalCenter }
        spacing: 14

        Spinner { width: 36; height: 36 }
        Label { height: 36; text: qsTr("Fetching your save from the cloud...") }
    }
    Row {
        id: failedObj
        anchors { top: cards.bottom; topMargin: 28; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Label { height: Theme.buttonHeight; rightPadding: 12; text: qsTr("The cloud did not answer.") }
        SecondaryButton { id: signOutButton; text: qsTr("Sign out"); icon: "logout" }
        PrimaryButton { id: retryButton; text: qsTr("Try again"); icon: "refresh" }
    }
}
