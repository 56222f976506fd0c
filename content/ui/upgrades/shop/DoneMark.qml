import QtQuick
import Kit

// Takes the place of a button whose work is done.
Button {
    interactable: false
    opacity: 1
    icon: "check-circle"
    textColor: Theme.good
    plate.color: Theme.alpha(Theme.good, 0.12)
    plate.borderColor: Theme.alpha(Theme.good, 0.5)
}
