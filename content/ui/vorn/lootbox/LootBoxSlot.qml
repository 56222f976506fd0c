import QtQuick
import Kit

// One owned loot box, as one of a row of choices.
Tappable {
    id: root
    Script.type: "BraskButton, LootBoxSlot"

    checkable: true
    width: 200; height: 230

    Plate {
        anchors.fill: parent
        cut: 14
        color: root.checked ? Theme.alpha(Theme.accent, 0.3) : Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: root.checked ? Theme.accent : (root.hovered ? Theme.brightLine : Theme.line)
        glowColor: root.checked ? Theme.alpha(Theme.accent, 0.35) : "transparent"
    }
    Picture { id: icon; x: 24; y: 18; width: parent.width - 48; height: 150 }
    Label {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 14 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 20
        color: root.checked ? Theme.text : Theme.softText
    }
}
