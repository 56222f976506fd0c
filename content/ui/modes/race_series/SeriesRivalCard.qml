import QtQuick
import Kit
import modes

// One rival of the race series. Binds as a RaceSeriesHolder.
RivalCard {
    id: root
    Script.type: "RaceSeriesHolder, CarInfoHolder"

    property int raceLength: 0
    property bool winsPrize: false
    readonly property Item carInfoHolder: root
    readonly property Item carClassText: classBackgroundImage.textItem

    Figure { id: opponentNumberText; x: 18; y: 8; color: root.isNext ? Theme.text : Theme.steel; font.pixelSize: 44 }
    Heading { id: opponentNameText; x: 30 + opponentNumberText.width; y: 13; font.pixelSize: 22 }
    Caption { x: opponentNameText.x; y: 38; text: Lengths.names[root.raceLength]; font.pixelSize: 14 }
    Picture { x: root.width - 54; y: 12; width: 42; height: 42; visible: root.winsPrize; picture: "Items/Gift" }
    Picture { id: carImage; anchors { fill: parent; margins: 10; topMargin: 62; bottomMargin: 92 } }
    Heading { id: carNameText; x: 18; y: root.height - 88; width: root.width - 36; height: 28; font.pixelSize: 20 }
    Badge { id: classBackgroundImage; x: 16; y: root.height - 50; width: 44; height: 32 }
    Figure { id: carPointsText; x: 68; y: root.height - 50; height: 32; font.pixelSize: 26 }
    Figure {
        id: powerPerToneText
        x: root.width - width - 20
        y: root.height - 50
        height: 32
        color: Theme.softText
        font.pixelSize: 19
    }
}
