import QtQuick
import Kit
import vorn.widgets

// One avatar of the selector: selected, free to select, for sale or locked until a level.
Item {
    id: root
    Script.type: "AvatarStateDrawer"

    readonly property Item lockState: lockItem
    readonly property Item availableState: availableItem
    readonly property Item selectedState: selectedItem
    readonly property Item purchaseState: purchaseItem
    readonly property Item avatar: picture
    readonly property Item selectButton: card
    readonly property Item purchaseButton: buyButton

    width: 142
    height: 182

    Tappable {
        id: card
        objectName: "avatarCard"
        width: parent.width
        height: 132
        interactable: availableItem.visible

        Plate {
            anchors.fill: parent
            cut: 12
            color: card.down ? Theme.glassBottom : Theme.raisedTop
            color2: Theme.raisedBottom
            borderColor: selectedItem.visible ? Theme.accent : Theme.line
            borderWidth: selectedItem.visible ? 2.5 : 1
            glowColor: selectedItem.visible ? Theme.alpha(Theme.accent, 0.35) : "transparent"
            glowSize: 10
        }
        Picture { id: picture; anchors { fill: parent; margins: 12 } opacity: lockItem.visible ? 0.35 : 1 }
        Icon { anchors.centerIn: parent; visible: lockItem.visible; name: "lock"; size: 44; color: Theme.text }
    }
    Item {
        id: selectedItem
        y: 140
        width: parent.width
        height: 42

        Icon { id: tick; y: 8; name: "check-circle"; size: 26; color: Theme.accent }
        Caption { x: tick.width + 6; height: 42; verticalAlignment: Text.AlignVCenter; text: qsTr("In use"); color: Theme.accentLight }
    }
    Caption {
        id: availableItem
        y: 140
        width: parent.width
        height: 42
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Tap to use")
        color: Theme.softText
    }
    Item {
        id: purchaseItem
        y: 136
        width: parent.width
        height: 48

        PurchaseButton {
            id: buyButton
            anchors.fill: parent
            onClicked: root.Script.call("PurchaseClick")
        }
    }
    Item {
        id: lockItem
        y: 136
        width: parent.width
        height: 46

        Paragraph {
            id: lockLabel
            anchors.fill: parent
            font.pixelSize: 14
            color: Theme.steel
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
