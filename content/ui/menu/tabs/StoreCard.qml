import QtQuick
import Kit
import menu

// A loot box on the store's shelf. Its children stand along its foot.
Panel {
    id: root

    default property alias foot: footItem.data
    property string boxType
    property color tint
    property alias blurb: caption.text

    borderColor: Theme.alpha(tint, 0.6)

    Plate {
        anchors { fill: parent; margins: 1; bottomMargin: 90 }
        cut: 13.5
        color: Theme.alpha(root.tint, 0.34)
        color2: Theme.alpha(root.tint, 0)
    }
    Clip { id: hover; seconds: 3.3; loop: true; autoPlay: true; realTime: true }
    Shine { anchors.centerIn: box; width: Math.min(root.width, 1.3 * box.height); color: root.tint }
    Picture {
        id: box
        x: 0
        y: 92 + 5 * Math.sin(2 * Math.PI * hover.progress)
        width: root.width
        height: Math.min(300, root.height - 200)
        picture: "LootBox/" + root.boxType
    }
    Heading { x: 22; y: 14; text: qsTr("%1 Loot Box").arg(root.boxType); font.pixelSize: 30 }
    Caption { id: caption; x: 22; y: 52; color: Theme.softText }
    InfoButton {
        Script.type: "BraskOpenPopupButton"

        property string popup: "LootBoxDropInfoPopup"
        property string lootBoxType: root.boxType

        objectName: "dropInfo" + root.boxType
        x: root.width - width
    }
    Item { id: footItem; x: 24; y: root.height - 82; width: root.width - 48; height: 58 }
}
