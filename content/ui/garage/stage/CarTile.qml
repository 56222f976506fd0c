import QtQuick
import Kit

// A car in a strip, with its name and a price or a few words. Binds as a CarButtons.
CardButton {
    id: root
    Script.type: "CarButtons"

    property string carName
    property string note
    property string notePicture

    width: 196
    height: 136

    Plate {
        id: selectedImage
        anchors.fill: parent
        visible: false
        cut: 14
        color2: Theme.accent
        opacity: 0.2
    }
    Picture { id: carImage; x: 8; y: 0; width: root.width - 16; height: root.height - 46 }
    Heading { x: 14; y: root.height - 52; width: root.width - 28; height: 22; text: root.carName; font.pixelSize: 17 }
    Row {
        x: 14
        y: root.height - 30
        spacing: 5

        Picture { width: 22; height: 22; visible: picture !== ""; picture: root.notePicture }
        Figure {
            height: 22
            text: root.note
            font.pixelSize: 18
            color: ({ "Currency/Coins": Theme.coins, "Currency/Brask_Coins": Theme.braskCoins })[root.notePicture]
                   ?? Theme.softText
        }
    }
    Binding { root.selected: selectedImage.visible }
}
