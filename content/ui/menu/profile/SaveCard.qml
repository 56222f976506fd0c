import QtQuick
import Kit

// One of two saves to choose from.
CardButton {
    id: root

    Script.type: "ChooseDataButton"

    property alias heading: title.text
    property alias icon: glyph.name

    width: 440
    height: 400

    Icon { id: glyph; x: 24; y: 22; size: 32; color: Theme.accentLight }
    Heading { id: title; x: 68; y: 22 }
    Picture { id: rankImage; x: 160; y: 68; width: 120; height: 120 }
    Column {
        x: 28; y: 200
        width: root.width - 56
        spacing: 6

        Figure { id: rankText; width: parent.width; font.pixelSize: 28; horizontalAlignment: Text.AlignHCenter }
        Label { id: gearCoinsText; width: parent.width; font.pixelSize: 20; horizontalAlignment: Text.AlignHCenter }
        Label { id: speedMoneyText; width: parent.width; font.pixelSize: 20; horizontalAlignment: Text.AlignHCenter }
    }
    PrimaryButton { id: bottomButton; x: 28; y: root.height - 78; width: root.width - 56; text: qsTr("Keep this save"); soundType: "None" }
}
