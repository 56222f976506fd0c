import QtQuick
import Kit
import core
import menu

QuestionPopup {
    Script.type: "WinnerTournamentPopup"

    viewName: "WinnerTournament"
    title: qsTr("You are the champion")
    frameWidth: 930
    accent: Theme.warning
    actionText: qsTr("Collect")

    Row {
        spacing: 24

        Shine {
            width: 240

            Picture { anchors { fill: parent; margins: 20 } picture: "Items/Trophy" }
        }
        Row {
            id: prizeViews
            y: 10
            spacing: Theme.gap

            PrizeCard { tint: Theme.warning }
            PrizeCard { tint: Theme.warning }
            PrizeCard { tint: Theme.warning }
        }
    }
}
