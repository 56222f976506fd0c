import QtQuick
import Kit

// A screen over the car in the booth, with its title in the upper left corner.
Screen {
    property alias title: titleItem.text
    property alias subtitle: titleItem.subtitle

    Plate {
        x: -slant
        y: titleItem.y - 4
        width: titleItem.x + titleItem.width + 3 * slant
        height: titleItem.height + 14
        slant: height * Theme.lean
        color: Theme.glassTop
        color2: Theme.glassBottom
    }
    Title { id: titleItem; x: Theme.margin; y: Theme.topBarHeight + Theme.gap }
}
