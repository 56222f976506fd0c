import QtQuick
import Kit

// The two racers' cards, which meet at the foot of the intro.
View {
    id: root

    readonly property var cards: [playerCard, opponentCard]
    readonly property real gap: 46 + 700 * (1 - entry.ease(entry.time, 0, 0.55))

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 34 }
    height: 128
    visible: false
    viewCategory: "Custom"
    viewName: "RivalsData"

    RivalCard { id: playerCard; x: root.width / 2 - root.gap - width; isPlayer: true }
    RivalCard { id: opponentCard; x: root.width / 2 + root.gap }

    Plate {
        anchors.centerIn: parent
        width: 104
        height: 76
        slant: height * Theme.lean
        scale: entry.ease(entry.time, 0.35, 0.7)
        color: Theme.accentLight
        color2: Theme.accent
        glowColor: Theme.alpha(Theme.accent, 0.5)
        glowSize: 22

        Heading { anchors.centerIn: parent; text: qsTr("VS"); font.pixelSize: 50 }
    }

    Clip { id: entry; seconds: 0.7; autoPlay: true }
}
