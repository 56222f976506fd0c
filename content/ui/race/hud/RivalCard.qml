import QtQuick
import Kit

// Binds as a RaceRivalData. The two cards mirror each other, with their classes in the middle.
Plate {
    id: root
    Script.type: "RaceRivalData"

    property bool isPlayer: false
    // Stands left of the middle, which the player's card does unless the shot faces the cars.
    property bool onLeft: isPlayer
    readonly property int alignment: onLeft ? Text.AlignRight : Text.AlignLeft
    // Of the texts beside the portrait; the player's card has none.
    readonly property real textWidth: isPlayer ? 384 : 190

    width: 570
    height: 128
    slant: height * Theme.lean
    color: Theme.glassTop
    color2: Theme.glassBottom
    borderColor: Theme.brightLine

    // The class colours as the racer's card has them on its usual side, fading away from the middle.
    QtObject {
        id: carClassGradient

        property color color
        property color color2
    }

    Plate {
        readonly property bool turned: root.onLeft !== root.isPlayer

        x: root.onLeft ? root.width - width : 0
        width: 132
        height: root.height
        slant: root.slant
        horizontal: true
        color: turned ? carClassGradient.color2 : carClassGradient.color
        color2: turned ? carClassGradient.color : carClassGradient.color2

        Heading { id: carClassText; anchors.centerIn: parent; font.pixelSize: 72 }
    }

    Picture { id: teamImage; x: root.onLeft ? 180 : root.width - 232; y: 12; width: 52; height: 52 }
    Picture { id: avatarImage; x: root.onLeft ? 20 : root.width - 196; y: root.height - height - 1; width: 176; height: 176 }

    Column {
        x: root.onLeft ? root.width - 146 - width : 146
        y: 12
        width: root.textWidth

        Figure { id: nameText; width: parent.width; height: 40; horizontalAlignment: root.alignment; font.pixelSize: 34 }
        Caption { id: statusText; width: parent.width; height: 16; horizontalAlignment: root.alignment; color: Theme.accentLight }
        Heading {
            id: carNameText
            // The opponent's may run on under the portrait's shoulder.
            readonly property real spare: root.isPlayer ? 0 : 44
            x: root.onLeft ? -spare : 0
            width: parent.width + spare
            height: 28
            horizontalAlignment: root.alignment
            font.pixelSize: 22
        }
        Caption { id: powerPerToneText; width: parent.width; horizontalAlignment: root.alignment; color: Theme.softText; font.pixelSize: 17 }
    }
}
