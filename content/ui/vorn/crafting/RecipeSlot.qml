import QtQuick
import Kit

// One blueprint of the player's, to drag onto the forge's bench.
Tappable {
    id: slot
    Script.type: "BraskButton, DraggableInventorySlot"
    objectName: "recipeSlot"

    width: 130
    height: 160
    soundType: "None"
    readonly property Item counter: counterBack.textItem

    Plate {
        anchors.fill: parent
        cut: 12
        color: slot.down ? Theme.glassTop : Theme.raisedTop
        color2: Theme.raisedBottom
        borderColor: slot.down ? Theme.accent : Theme.line
    }
    Picture { id: icon; x: 15; y: 10; width: 100; height: 100 }
    Caption {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.text
    }
    Badge {
        id: counterBack
        x: parent.width - width - 6; y: 6
        height: 24
        visible: false
    }
    Icon { anchors { right: parent.right; rightMargin: 6; bottom: title.top } name: "drag"; size: 20; color: Theme.steel }
}
