import QtQuick
import Kit
import online

// A sign-in window: the game's account card, over the sign-in background, below the popups.
AccountForm {
    visible: true
    z: Theme.popupLayer - 1
    backdrop.visible: false
}
