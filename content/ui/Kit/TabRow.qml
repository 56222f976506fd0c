import QtQuick
import Kit

// Lines up slanted buttons with a thin even gap. It also serves as the `group` of its toggles.
Row {
    property bool allowSwitchOff: false

    spacing: 4 - Theme.touchSize * Theme.lean
}
