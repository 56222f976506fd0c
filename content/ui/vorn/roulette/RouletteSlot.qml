import QtQuick
import Kit

// One prize of the roulette's strip. The glow lights up on the prize that the wheel stops on.
Item {
    Script.type: "RouletteSlot"

    id: root

    width: 150; height: 188
    z: background.visible ? 1 : 0

    Plate {
        id: background
        anchors { fill: parent; margins: -6 }
        visible: false
        cut: 18
        color: Theme.alpha(Theme.accent, 0.55)
        color2: Theme.alpha(Theme.accentLight, 0.25)
        borderColor: Theme.accentLight
        glowColor: Theme.alpha(Theme.accent, 0.8)
        glowSize: 36

        onVisibleChanged: if (visible) landing.play()
    }
    Feedback { id: landing; punch: 0.12 }
    Plate {
        anchors.fill: parent
        cut: 14
        color: Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: background.visible ? Theme.accentLight : Theme.line
    }
    Picture {
        id: icon
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 }
        width: 96; height: 96
    }
    Figure {
        id: amountText
        anchors { horizontalCenter: parent.horizontalCenter; bottom: nameText.top }
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 26
        color: Theme.coins
    }
    Caption {
        id: nameText
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        color: background.visible ? Theme.text : Theme.softText
    }
}
