import QtQuick
import Kit
import "../hud"

// The headline of the result.
RaceView {
    id: root

    property alias text: word.text
    property alias picture: emblem.picture
    property color tint

    width: 688
    height: 150
    showPreset: "Slide/Left"

    Picture { id: emblem; y: 4; width: 140; height: 140 }
    Heading { id: word; x: 156; height: 132; font.pixelSize: 120 }
    Plate { x: 156; y: 130; width: 532; height: 6; slant: 2; horizontal: true; color: root.tint; color2: Theme.alpha(root.tint, 0) }
}
