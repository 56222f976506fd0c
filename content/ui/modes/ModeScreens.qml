import QtQuick
import Kit
import modes

// The hub's screens of the race modes, and the clock of the special event.
Item {
    id: root

    // Such as "End in: 02h:10m:09s".
    readonly property string eventCountdown: `${startEndText.text} ${timeText.text}`

    anchors.fill: parent

    Item {
        id: timer
        Script.type: "SpecialEventsManager, Timer"

        Label { id: startEndText; visible: false }
        Label { id: timeText; visible: false }
    }
    QuickRaceScreen {}
    LadderScreen {}
    PinkSlipFirstScreen {}
    PinkSlipSecondScreen {}
    RaceSeriesScreen {}
    CareerScreen {}
    TournamentScreen {}
    SpecialEventsScreen { countdown: visible ? root.eventCountdown : "" }
}
