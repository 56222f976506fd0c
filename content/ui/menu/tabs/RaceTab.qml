import QtQuick
import Kit
import menu

HubTab {
    Script.type: "MainRaceScreen"

    // When the special event opens or closes.
    property string eventCountdown

    viewName: "Main_Race"

    ModeTile {
        id: careerButton
        cell: Qt.rect(0, 0, 1, 2)
        picture: "Tiles/Career"
        text: qsTr("Career"); subtitle: qsTr("Take the city, crew by crew")

        Strip {
            x: 14; y: 14
            width: parent.width - 28
            height: 44

            ProgressBar { id: careerBar; x: 20; y: 17; width: parent.width - 104 }
            Figure { id: careerPercentageText; x: parent.width - 74; height: 44; font.pixelSize: 26 }
        }
    }
    ModeTile {
        id: quickRaceButton
        cell: Qt.rect(1, 0, 1, 1)
        picture: "Tiles/QuickRace"
        text: qsTr("Quick Race"); subtitle: qsTr("One run, your rules")
    }
    ModeTile {
        id: ladderRaceButton
        cell: Qt.rect(2, 0, 1, 1)
        picture: "Tiles/Ladder"
        text: qsTr("Ladder"); subtitle: qsTr("Climb past every rival")
    }
    ModeTile {
        id: raceSeriesButton
        cell: Qt.rect(3, 0, 1, 1)
        picture: "Tiles/RaceSeries"
        text: qsTr("Race Series"); subtitle: qsTr("Ten races, rising prizes")
    }
    ModeTile {
        id: championsButton
        cell: Qt.rect(1, 1, 1, 1)
        picture: "Tiles/Championship"
        text: qsTr("Championship"); subtitle: qsTr("Eight enter, one wins")
    }
    ModeTile {
        id: dailyBattleButton
        cell: Qt.rect(2, 1, 1, 1)
        picture: "Tiles/DailyBattle"
        text: qsTr("Daily Battle"); subtitle: qsTr("Win the car you drive")
    }
    ModeTile {
        id: specialEventsButton
        cell: Qt.rect(3, 1, 1, 1)
        picture: "Tiles/SpecialEvents"
        text: qsTr("Special Events"); subtitle: qsTr("Three cars at stake")

        Badge {
            x: 14; y: 14
            height: 28
            visible: text !== ""
            text: eventCountdown
            textItem.font.capitalization: Font.MixedCase
        }
    }
}
