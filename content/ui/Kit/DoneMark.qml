import QtQuick
import Kit

// Takes the place of a button whose work is done.
Button {
    enabled: false
    interactable: false
    opacity: 1
    icon: "check-circle"
    text: qsTr("Claimed")
    textColor: Theme.good
    plate.color: Qt.tint(Theme.glass, Theme.alpha(Theme.good, 0.12))
    plate.borderColor: Theme.alpha(Theme.good, 0.5)
}
