import QtQuick
import Kit

// The car card as a low strip, for bars and lists. Binds as a CarInfoHolder.
Item {
    id: root

    Script.type: "CarInfoHolder"

    property alias carImage: pictureItem
    property alias classBackgroundImage: classItem
    property alias carNameText: nameItem
    property alias carPointsText: pointsItem
    property alias powerPerToneText: powerItem
    readonly property Item carClassText: classItem.textItem

    implicitWidth: 330
    implicitHeight: 56

    Picture { id: pictureItem; width: 108; height: root.height }
    Heading { id: nameItem; x: 116; y: 2; width: root.width - x; height: 26; font.pixelSize: 20 }
    Row {
        x: 116
        y: 29
        spacing: 8
        visible: classItem.text !== ""

        Badge {
            id: classItem
            height: 22

            Feedback { id: carClassTextFeel }
        }
        Figure {
            id: pointsItem
            height: 22
            font.pixelSize: 20

            Feedback { id: pointsTextFeel }
        }
        Figure {
            id: powerItem
            height: 22
            color: Theme.steel
            font.pixelSize: 17

            Feedback { id: powerPerToneTextFeel }
        }
    }
}
