import QtQuick
import Kit

// Binds as a RaceRivalData. The two cards mirror each other, with their classes in the middle.
Plate {
    id: root
    Script.type: "RaceRivalData"

    property bool isPlayer: false
    readonly property int alignment: isPlayer ? Text.AlignRight : Text.AlignLeft

    width: 570
    height: 128
    slant: height * Theme.lean
    color: Theme.glassTop
    color2: Theme.glassBottom
    borderColor: Theme.brightLine

    Plate {
        id: carClassGradient
        x: root.isPlayer ? root.width - width : 0
        width: 132
        height: root.height
        slant: root.slant
        horizontal: true

        Heading { id: carClassText; anchors.centerIn: parent; font.pixelSize: 72 }
    }

    Picture { id: teamImage; x: root.width - 232; y: 12; width: 52; height: 52 }
    Picture { id: avatarImage; x: root.width - 196; y: root.height - height - 1; width: 176; height: 176 }

    Column {
        x: root.isPlayer ? 40 : 146
        y: 12
        width: root.isPlayer ? 384 : 190

        Figure { id: nameText; width: parent.width; height: 40; horizontalAlignment: root.alignment; font.pixelSize: 34 }
        Caption { id: statusText; width: parent.width; height: 16; color: Theme.accentLight }
        Heading { id: carNameText; width: parent.width + (root.isPlayer ? 0 : 44); height: 28; horizontalAlignment: root.alignment; font.pixelSize: 22 }
        Caption { id: powerPerToneText; width: parent.width; horizontalAlignment: root.alignment; color: Theme.softText; font.pixelSize: 17 }
    }
}
