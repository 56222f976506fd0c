import QtQuick
import Kit
import menu

PicturePopup {
    Script.type: "RatePopup"

    viewName: "RatePopup"
    title: qsTr("Enjoying Holeshot?")
    picture: "Items/Star"
    question: qsTr("If you like the racing, tell us so. A rating takes a moment and keeps the lights on.")
    cancelText: qsTr("Not now")
    actionText: qsTr("Rate")
}
