import QtQuick
import Kit

// A screen over the car in the booth, with its title in the upper left corner.
Screen {
    property alias title: titleItem.text
    property alias subtitle: titleItem.subtitle

    Plate {
        y: Theme.topBarHeight
        width: 620
        height: 92
        horizontal: true
        color: Theme.alpha(Theme.night, 0.85)
        color2: Theme.alpha(Theme.night, 0)
    }
    Title { id: titleItem; x: Theme.margin; y: Theme.topBarHeight + Theme.gap }
}
