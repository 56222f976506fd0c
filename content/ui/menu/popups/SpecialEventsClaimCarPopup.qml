import QtQuick
import Kit
import menu

WonCarsPopup {
    Script.type: "SpecialEventsClaimCarPopup"

    viewName: "SpecialEventsClaimCarPopup"
    title: qsTr("Take it or risk it")
    // Going back means taking the cars, which ends the event: no key may do that in passing.
    closeButton.goesBack: false
    cancelText: carImages.length > 1 ? qsTr("Take the cars") : qsTr("Take the car")
    actionText: qsTr("Keep racing")

    Paragraph { id: infoText; horizontalAlignment: Text.AlignHCenter }
}
