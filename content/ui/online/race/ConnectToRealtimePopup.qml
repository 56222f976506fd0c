import QtQuick
import Kit
import online

ConnectionPopup {
    Script.type: "ConnectToRealtimePopup"

    viewName: "ConnectToRealtimePopup"
    title: qsTr("Go online")
    icon: "earth"
    reason: qsTr("Connect to the server to race against other players.")
    actionText: qsTr("Connect")
}
