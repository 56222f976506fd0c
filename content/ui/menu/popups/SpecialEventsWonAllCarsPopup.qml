import QtQuick
import Kit
import menu

WonCarsPopup {
    Script.type: "SpecialEventsWonAllCarsPopup"

    viewName: "SpecialEventsWonAllCarsPopup"
    title: qsTr("A clean sweep")
    cancelText: qsTr("Close")
    actionText: qsTr("See my cars")

    Paragraph {
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("You beat all ten. Every one of these cars is yours.")
    }
}
