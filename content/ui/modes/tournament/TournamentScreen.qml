import QtQuick
import Kit
import modes

// The tournament's bracket, in the hub and after each of its races.
Page {
    Script.type: "ChampionsSinglePlayer"

    readonly property Repeater firstRound: quarterfinals.seats
    readonly property Repeater secoundRound: semifinals.seats
    readonly property Repeater finalRound: theFinal.seats

    viewCategory: "ChampionsSinglePlayer"
    viewName: "ChampionsSinglePlayerMain"
    title: qsTr("Championship")

    Item {
        id: bracket
        width: parent.width
        height: parent.height - 72

        BracketRound { id: quarterfinals; round: 0 }
        BracketRound { id: semifinals; round: 1 }
        BracketRound { id: theFinal; round: 2 }
        Picture {
            x: (bracket.width - width) / 2
            y: bracket.height / 2 - 300
            width: 300; height: 300
            opacity: 0.35
            color: Theme.warning
            picture: "Effects/Glow"
        }
        Picture { x: (bracket.width - width) / 2; y: bracket.height / 2 - 226; width: 150; height: 150; picture: "Items/Trophy" }
        Column {
            y: bracket.height / 2 + 92
            width: bracket.width

            Heading { id: currentRoundText; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: 44 }
            Figure { id: currentRaceText; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.accentLight; font.pixelSize: 28 }
        }
    }
    Corner {
        id: raceButtonView

        PerfectLaunchToggle { id: perfectLaunch }
        RaceButton { id: raceButton }
    }
    Corner {
        id: continueButtonView

        PrimaryButton { id: continueButton; width: 260; height: 64; text: qsTr("Continue") }
    }
}
