import QtQuick
import Kit
import core
import modes

Page {
    Script.type: "RaceSeriesScreen"

    viewCategory: "RaceSeries"
    viewName: "RaceSeriesMain"
    title: qsTr("Today's ten")
    header: Strip {
        width: timer.x + 150

        Caption { id: timerLabel; x: 26; height: parent.height; text: qsTr("New rivals in") }
        TimerText { id: timer; x: timerLabel.width + 38; height: parent.height }
    }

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

        PrimaryButton { id: skipTimeButton; height: 64; tint: Theme.info; icon: "video"; text: qsTr("Skip 2 hours") }
    }
}
