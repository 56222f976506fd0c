import QtQuick
import Kit
import core

// Slides in under the top bar with an offer.
Item {
    Script.type: "MotionTitleManager"

    readonly property var sprites: ["Banners/Lootbox", "Banners/Discord", "Banners/LuckyWheel"]

    x: (parent.width - width) / 2 + 20
    y: Theme.topBarHeight + 18
    z: Theme.barLayer
    width: motionTitle.width

    MotionTitle {
        id: motionTitle

        readonly property real showFor: 6

        width: 460

        Picture { id: image; x: 24; y: 4; width: 80; height: 80 }
        Heading {
            id: text
            x: 116
            width: parent.width - 180; height: parent.height
            wrapMode: Text.Wrap
            font.pixelSize: 26
        }
        Icon { x: parent.width - 62; y: 24; name: "chevron-right"; size: 40 }
        Tappable { id: button; objectName: "bannerButton"; anchors.fill: parent }
    }
}
