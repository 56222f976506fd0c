import QtQuick
import Kit

// The equipped car, large, on the wet street. Binds as a CarInfoHolder.
Item {
    id: root

    Script.type: "CarInfoHolder"

    // Where the name and the figures stand.
    property alias caption: captionItem
    readonly property Item carClassText: classBackgroundImage.textItem

    height: width / 2

    Picture {
        anchors { fill: parent; leftMargin: -60; rightMargin: -60; topMargin: 0.45 * root.height }
        anchors.bottomMargin: -0.12 * root.height
        fit: Picture.Stretch
        picture: "Effects/Glow"
        color: classBackgroundImage.color
        opacity: 0.55
    }
    Picture { id: carImage; visible: false }
    Item { Script.type: "CarPortrait"; anchors.fill: parent }
    Column {
        id: captionItem
        spacing: 4

        Heading { id: carNameText; width: captionItem.width; font.pixelSize: 44 }
        Row {
            spacing: 12

            Badge { id: classBackgroundImage; width: 50; height: 36 }
            Figure { id: carPointsText; height: 36; font.pixelSize: 32 }
            Figure { id: powerPerToneText; height: 36; color: Theme.softText; font.pixelSize: 24 }
        }
    }
}
