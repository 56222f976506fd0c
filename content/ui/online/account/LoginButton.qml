import QtQuick
import Kit

// Signs in through the platform's game services, and bears their name.
PrimaryButton {
    Script.type: "LoginButton"

    readonly property Item serviceText: textItem
    readonly property Item serviceImage: iconItem
    property var serviceSprites: ["Glyphs/play-circle", "Glyphs/gamepad-variant"]
}
