import QtQuick
import Kit
import menu

PicturePopup {
    Script.type: "AddPrizePopup"

    viewName: "AdOfferPopup"
    title: qsTr("Free prizes")
    picture: "Items/Gift"
    question: qsTr("Cash, tickets and a loot box are waiting for you today. They cost nothing: come and take them.")
    cancelText: qsTr("Later")
    actionText: qsTr("Show me")
}
