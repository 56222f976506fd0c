pragma Singleton
import QtQuick

// The game's colours, type and measures. Sizes are design units: the screen is at least 1280x720.
QtObject {
    readonly property color night: "#0B0E14"
    readonly property color glass: "#121826"
    readonly property color steel: "#8A94A6"
    readonly property color text: "#F2F5FA"
    readonly property color softText: "#C3CAD8"
    readonly property color accent: "#FF4A1C"
    readonly property color accentLight: "#FF7A3D"
    readonly property color coins: "#FEF2A0"
    readonly property color braskCoins: "#C3FE75"
    readonly property color good: "#3DDC84"
    readonly property color bad: "#FF3B4E"
    readonly property color warning: "#FFC233"
    readonly property color info: "#35B6FF"

    // Surfaces, from the back to the front.
    readonly property color scrim: "#C8050709"
    readonly property color well: "#B3060810"
    readonly property color glassTop: "#EB1A2235"
    readonly property color glassBottom: "#EB0F1420"
    readonly property color raisedTop: "#F22C3751"
    readonly property color raisedBottom: "#F21C2438"
    readonly property color line: "#24C8D6FF"
    readonly property color brightLine: "#52C8D6FF"

    readonly property string displayFont: "Roboto Condensed"
    readonly property string bodyFont: "Inter"
    readonly property string dialFont: "Play"

    readonly property int margin: 24
    readonly property int gap: 12
    readonly property int touchSize: 48
    readonly property int buttonHeight: 54
    readonly property int topBarHeight: 64
    // Horizontal run of a slanted edge for each unit of height: the lean of the italic type.
    readonly property real lean: 0.21
    readonly property real disabledOpacity: 0.42

    // Stacking order of a scene's screens; plain screens lie at 0.
    readonly property int barLayer: 50
    readonly property int popupLayer: 100
    readonly property int overlayLayer: 200
    readonly property int toastLayer: 300

    function alpha(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, opacity)
    }
}
