import QtQuick
import Kit
import core
import menu

// Cars won in a special event, side by side above any further children.
QuestionPopup {
    id: root

    property var carImages: []

    frameWidth: 900
    accent: Theme.warning

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 200

        Repeater {
            model: root.carImages.length

            Picture {
                required property int index

                width: Math.min(400, 836 / root.carImages.length)
                height: 200
                picture: root.carImages[index]

                Shine { anchors.centerIn: parent; z: -1; width: 230 }
            }
        }
    }
}
