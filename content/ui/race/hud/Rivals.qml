import QtQuick
import Kit

// The two racers' cards, which meet at the foot of the intro. Each stands on the side of the
// picture where its car does; when a cut turns that around, they come in again from the new sides.
View {
    id: root
    Script.type: "RivalSides"

    readonly property var cards: [playerCard, opponentCard]
    readonly property real gap: 46 + 700 * (1 - entry.ease(entry.time, 0, 0.55))
    property bool playerOnRight: false

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 34 }
    height: 128
    visible: false
    viewCategory: "Custom"
    viewName: "RivalsData"
    onPlayerOnRightChanged: entry.play()

    component Card: RivalCard {
        x: onLeft ? root.width / 2 - root.gap - width : root.width / 2 + root.gap
    }

    Card { id: playerCard; isPlayer: true; onLeft: !root.playerOnRight }
    Card { id: opponentCard; onLeft: root.playerOnRight }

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
