import QtQuick
import Kit
import menu

PicturePopup {
    Script.type: "CourierPromotionalPopup"

    viewName: "CourierPromotionalPopup"
    title: qsTr("Tired of waiting?")
    picture: "Couriers/CourierTwo"
    question: qsTr("A better courier brings every part sooner, even those that are already on their way.")
    cancelText: qsTr("Later")
    actionText: qsTr("See couriers")
}
