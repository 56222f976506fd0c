import QtQuick
import Kit

// A slider under the line that describes its value.
Item {
    property alias dataText: description
    property alias slider: sliderItem
    // Shown at the right of the description.
    property alias figure: figureItem.text

    width: parent?.width ?? 0
    height: 68

    Label {
        id: description
        y: 4
        width: parent.width - figureItem.width - Theme.gap
        color: sliderItem.interactable ? Theme.text : Theme.steel
        font.pixelSize: 17
    }
    Heading { id: figureItem; anchors.right: parent.right; color: Theme.accentLight; font.pixelSize: 22 }
    Icon { anchors.right: parent.right; y: 4; visible: !sliderItem.interactable; name: "lock"; size: 20; color: Theme.steel }
    Slider { id: sliderItem; objectName: "slider"; y: 20; width: parent.width; stepSize: 0.01 }
}
