import QtQuick
import Kit
import modes

Page {
    id: root
    Script.type: "QuickRaceSinglePlayer"

    readonly property int difficulty: Math.round(diffcultyButtons.markerPlace)

    viewCategory: "SinglePlayerQuickRace"
    viewName: "QuickRaceSinglePlayerMain"
    title: qsTr("Call your race")

    Panel {
        id: poster
        width: Math.round(parent.width * 0.31)
        height: parent.height

        Picture { anchors { fill: parent; margins: 1 } cut: 14; fit: Picture.Cover; picture: "Tiles/QuickRace" }
        Plate {
            anchors { fill: parent; margins: 1; topMargin: poster.height - 230 }
            cut: 14
            color: Theme.alpha(Theme.night, 0)
            color2: Theme.night
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
            spacing: 4

            Heading {
                width: parent.width
                text: [qsTr("A warm-up"), qsTr("A fair fight"), qsTr("A real threat"), qsTr("A long shot")][root.difficulty]
                font.pixelSize: 36
            }
            Paragraph {
                height: 46
                font.pixelSize: 16
                text: [
                    qsTr("A slower car and a sleepy driver. You are paid the same, win or lose."),
                    qsTr("A car much like yours. A good launch and clean shifts will do it."),
                    qsTr("Often a class above you, and quick off the line. Bring some upgrades."),
                    qsTr("A tuned car from the class above, for the biggest purse there is.")
                ][root.difficulty]
            }
        }
    }
    Column {
        anchors { left: poster.right; leftMargin: Theme.gap; right: parent.right }
        spacing: Theme.gap

        Section {
            width: parent.width
            title: qsTr("Distance")
            spacing: 18 + (poster.height - 562) / 6

            ChoiceRow {
                id: distanceButtons
                width: parent.width
                height: 92 + (poster.height - 562) / 4
                labels: Lengths.names
                notes: [qsTr("All launch"), qsTr("The classic"), qsTr("Every gear"), qsTr("Top speed")]
            }
            Item {
                width: parent.width
                height: 40

                ProgressBar { id: strip; y: 20; width: parent.width - 30; fill: Math.pow(2, distanceButtons.markerPlace - 3) }
                Icon { x: strip.fill * strip.width - 6; y: -4; size: 34; name: "flag-checkered" }
            }
        }
        Section {
            width: parent.width
            title: qsTr("Difficulty")
            spacing: 18 + (poster.height - 562) / 6

            ChoiceRow {
                id: diffcultyButtons
                width: parent.width
                height: distanceButtons.height
                labels: [qsTr("Easy"), qsTr("Medium"), qsTr("Hard"), qsTr("Impossible")]
                notes: [qsTr("Small purse"), qsTr("Fair purse"), qsTr("Big purse"), qsTr("Huge purse")]
            }
            Item {
                width: parent.width
                height: 40

                ProgressBar {
                    id: heat
                    y: 20
                    width: parent.width - 30
                    fill: (diffcultyButtons.markerPlace + 1) / 4
                    color: [Theme.good, Theme.warning, Theme.accentLight, Theme.bad][root.difficulty]
                }
                Icon { x: heat.fill * heat.width - 6; y: 0; size: 34; name: "fire"; color: heat.color }
            }
        }
    }
    RaceButton { id: raceButton; anchors { right: parent.right; bottom: parent.bottom } }
}
