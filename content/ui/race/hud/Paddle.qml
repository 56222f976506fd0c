import QtQuick
import Kit

// A big driving button that acts as it goes down, and lights up in its `tint`.
Tappable {
    id: root
    Script.type: "InstantButton"

    property alias text: label.text
    property alias icon: glyph.name
    // The key that does the same.
    property alias key: keyName.text
    property color tint
    property bool lit: false
    property bool flooded: true
    property bool beckons: false

    anchors.fill: parent
    multiTouch: true
    soundType: "None"
    scale: down ? 0.92 : 1

    Beacon { visible: root.beckons; slant: face.slant }

    Plate {
        id: face
        anchors.fill: parent
        slant: height * Theme.lean * 0.7
        color: root.lit && root.flooded ? Qt.tint("#E01A2235", Theme.alpha(root.tint, 0.6)) : "#D02C3751"
        color2: root.lit && root.flooded ? Qt.tint("#E00F1420", Theme.alpha(root.tint, 0.22)) : "#D00F1420"
        borderColor: root.lit ? root.tint : Theme.steel
        borderWidth: root.lit ? 3 : 2
        glowColor: Theme.alpha(root.tint, root.lit ? 0.55 : 0)
        glowSize: 24
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -5 }
        spacing: -2

        Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; size: root.height * 0.42 }
        Heading { id: label; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: root.height * 0.21 }
        Caption { id: keyName; anchors.horizontalCenter: parent.horizontalCenter; visible: text !== ""; color: Theme.softText; font.pixelSize: 13 }
    }
}
