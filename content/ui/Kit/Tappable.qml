import QtQuick
import Kit

// A button without a look of its own: it only dips when pressed and dims when disabled.
PointerArea {
    Script.type: "BraskButton"

    property string soundType: "ClickNormal"

    scale: down ? 0.96 : 1
    opacity: interactable ? 1 : Theme.disabledOpacity
}
