import QtQuick
import Kit

// A racer and a car, at a glance. Binds as a CarInfoHolder.
Panel {
    id: root

    Script.type: "CarInfoHolder"

    property alias racerName: racerNameText.text
    // Turns the car round, for the card on the right of a duel.
    property alias mirror: carImage.mirror
    readonly property Item carClassText: classBackgroundImage.textItem
    readonly property Item rankItem: rankImage
    readonly property Item carItem: carImage

    implicitWidth: 360
    implicitHeight: 250

    Plate {
        anchors { fill: parent; margins: 1; bottomMargin: 58 }
        color: Theme.alpha(classBackgroundImage.color, 0)
        color2: Theme.alpha(classBackgroundImage.color, 0.24)
    }
    Picture { id: rankImage; x: 16; y: 12; width: picture ? 36 : 0; height: 36 }
    Caption {
        id: racerNameText
        x: rankImage.picture ? 60 : 18
        y: 11
        width: root.width - x - 16
        color: Theme.accentLight
        font.capitalization: Font.MixedCase
    }
    Heading {
        id: carNameText
        x: racerNameText.x
        y: racerNameText.text ? 27 : 14
        width: racerNameText.width
        font.pixelSize: 24
    }
    Picture { id: carImage; anchors { fill: parent; margins: 14; topMargin: 56; bottomMargin: 60 } }
    Row {
        x: 16
        y: root.height - 47
        spacing: 10
        visible: classBackgroundImage.text !== ""

        Badge {
            id: classBackgroundImage
            width: 48
            height: 36
            color: Theme.steel

            Feedback { id: carClassTextFeel }
        }
        Figure {
            id: carPointsText
            height: 36
            font.pixelSize: 32

            Feedback { id: pointsTextFeel }
        }
    }
    Figure {
        id: powerPerToneText
        anchors { right: parent.right; rightMargin: 22 }
        y: root.height - 47
        height: 36
        color: Theme.softText
        font.pixelSize: 22

        Feedback { id: powerPerToneTextFeel }
    }
}
