import QtQuick
import Kit

// The frame of a card in a row of rivals: lit for the next one and stamped once beaten.
Plate {
    id: root

    default property alias content: face.data
    // "Ahead", "Next" or "Beaten".
    property string look: "Ahead"
    property color accent: Theme.accent
    readonly property bool isNext: look === "Next"

    cut: 14
    color: isNext ? Qt.tint("#1A2235", Theme.alpha(accent, 0.38)) : "#232C42"
    color2: "#0F1420"
    borderColor: isNext ? accent : Theme.line
    glowColor: Theme.alpha(accent, isNext ? 0.3 : 0)

    Item { id: face; anchors.fill: parent; opacity: root.look === "Beaten" ? 0.4 : 1 }
    Badge {
        anchors.centerIn: parent
        visible: root.look === "Beaten"
        height: 38
        rotation: -10
        color: Theme.good
        text: qsTr("Defeated")
    }
}
