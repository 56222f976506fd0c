import QtQuick
import Kit
import online

ConnectionPopup {
    Script.type: "FailedToConnectRealtimePopup"

    viewName: "FailedToConnectRealtimePopup"
    title: qsTr("No connection")
    icon: "earth-off"
    reason: qsTr("The server cannot be reached. Check your connection and try again.")
    actionText: qsTr("Try again")
}
