import QtQuick
import Kit
import menu

PicturePopup {
    Script.type: "FuellPopup"

    viewName: "FuellPopup"
    title: qsTr("Need an edge?")
    picture: "Fuel/Race"
    question: qsTr("Better fuel means more power. Fill up with premium or race fuel before your next run.")
    cancelText: qsTr("Later")
    actionText: qsTr("Refill")
}
