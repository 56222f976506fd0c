import QtQuick
import Kit
import menu

PicturePopup {
    Script.type: "ParkingPopup"

    viewName: "ParkingPopup"
    title: qsTr("Running out of room")
    picture: "Items/Parking"
    question: qsTr("Your garage is nearly full. Add parking spots to make room for the next car.")
    cancelText: qsTr("Later")
    actionText: qsTr("More spots")
}
