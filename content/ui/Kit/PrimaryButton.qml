import QtQuick
import Kit

// The one main action of a screen.
Button {
    property color tint: Theme.accent

    readonly property color face: !interactable ? "#4A5368"
                                  : down ? Qt.darker(tint, 1.2)
                                  : hovered ? Qt.lighter(tint, 1.1) : tint

    implicitWidth: Math.max(180, labelWidth + trailingRoom + 2 * padding)
    opacity: interactable ? 1 : 0.6
    textColor: !interactable ? Theme.softText : tint.g > 0.65 ? Theme.night : Theme.text
    plate.color: Qt.tint(face, "#26FFD9A0")
    plate.color2: Qt.darker(face, 1.14)
    plate.borderColor: "#40FFFFFF"
    plate.glowColor: Theme.alpha(tint, interactable && !down ? 0.3 : 0)
}
