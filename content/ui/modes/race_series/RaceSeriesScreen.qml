import QtQuick
import Kit
import core
import modes

Page {
    Script.type: "RaceSeriesScreen"

    readonly property Item timer: renewal.timer

    viewCategory: "RaceSeries"
    viewName: "RaceSeriesMain"
    title: qsTr("Today's ten")
    header: TimerStrip { id: renewal; label: qsTr("New rivals in") }

    ScrollView {
        id: scrollRect
        width: parent.width
        height: Math.min(parent.height - 190, 480)
        y: (parent.height - 190 - height) / 2
        horizontal: true
        spacing: Theme.gap
        padding: 6

        Repeater {
            id: raceSeriesHolders
            model: 10

            SeriesRivalCard {
                required property int index

                width: scrollRect.height * 0.72
                height: scrollRect.height - 16
                winsPrize: index % 5 === 4
            }
        }
    }
    Row {
        id: prizesHolders
        y: parent.height - 180
        spacing: Theme.gap

        SeriesPrizeCard { width: (scrollRect.width - Theme.gap) / 2; height: 102; title: qsTr("For beating rival 5") }
        SeriesPrizeCard { width: (scrollRect.width - Theme.gap) / 2; height: 102; title: qsTr("For beating rival 10") }
    }
    Paragraph {
        id: infoText
        anchors.bottom: parent.bottom
        width: parent.width - 340
        height: 64
        verticalAlignment: Text.AlignVCenter
    }
    Corner { id: raceButtonView; RaceButton { id: raceButton } }
    Corner {
        id: skipTimeView

        AdButton { id: skipTimeButton; height: 64; text: qsTr("Skip 2 hours") }
    }
}
