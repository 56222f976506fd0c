import QtQuick
import Kit

// One seat of the tournament's bracket. Binds as a HolderChampionsSinglePlayer.
Plate {
    id: root
    Script.type: "HolderChampionsSinglePlayer"

    // "Rival", "RivalThrough", "Player" or "PlayerThrough"; empty while nobody has the seat.
    property string look
    property bool beaten: false
    readonly property bool through: look.endsWith("Through")
    readonly property bool isPlayer: look.startsWith("Player")

    cut: 10
    color: isPlayer ? Qt.tint("#1A2235", Theme.alpha(Theme.accent, 0.5)) : look ? "#283149" : Theme.well
    color2: look ? "#111726" : Theme.well
    borderColor: through ? Theme.good : isPlayer ? Theme.accent : Theme.line

    Picture { id: carImage; anchors { fill: parent; margins: 4; bottomMargin: 26 } opacity: root.beaten ? 0.35 : 1 }
    Label {
        id: racerNameText
        x: 8
        y: root.height - 29
        width: root.width - 16
        horizontalAlignment: Text.AlignHCenter
        color: root.beaten ? Theme.steel : Theme.text
        font { family: Theme.displayFont; pixelSize: 19; weight: Font.Bold; strikeout: root.beaten }
    }
    Icon { anchors.centerIn: parent; visible: !root.look; size: 34; name: "help"; color: Theme.brightLine }
    Icon { x: root.width - 26; y: 5; visible: root.through; size: 20; name: "check-circle"; color: Theme.good }
}
