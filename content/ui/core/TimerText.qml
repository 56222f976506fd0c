import QtQuick
import Kit

// A countdown text. Binds as a Timer and as a ui::Text.
Figure {
    id: timeText

    Script.type: "Timer"

    property string prefix
    readonly property bool havePrefix: prefix !== ""

    font.pixelSize: 24
}
