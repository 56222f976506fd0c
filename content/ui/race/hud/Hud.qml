import QtQuick
import Kit
import ".."

// All that lies over the race, from the rivals' cards to the word at the finish.
Item {
    id: root
    Script.type: "RaceUI, TutorialHintsManager"

    property bool started: false
    readonly property Item nitroGlow: carDashboard.nitroGlow
    // What the lights on the strip show; see RaceMap.
    readonly property int startLights: carDashboard.falseStart ? -1
                                       : started ? 4
                                       : countdown ? 4 - countdown.remaining : 0
    readonly property Item countdown: lampCountdown.counting ? lampCountdown
                                      : ringCountdown.counting ? ringCountdown : null

    readonly property Item positionValueText: progress.positionText
    readonly property Item playerSlider: progress.playerLane
    readonly property Item opponentSlider: progress.opponentLane
    readonly property Item warningObj: progress.warning
    readonly property Item resumeButton: pauseContanier.resumeButton
    readonly property Item homeButton: pauseContanier.homeButton
    readonly property var rivalDatas: rivals.cards
    readonly property var countdowns: [lampCountdown, ringCountdown]
    readonly property var tutorialHints: [gasHint, gearHint]

    anchors.fill: parent

    Rivals { id: rivals }
    ProgressStrip { id: progress }
    Dashboard { id: carDashboard; pointsAtShift: gearHint.shown; pointsAtPedal: gasHint.shown }

    StartCountdown { id: lampCountdown; x: (root.width - width) / 2; y: 84; onFinished: root.started = true }
    RingCountdown { id: ringCountdown; x: lampCountdown.x; y: 40; onFinished: root.started = true }

    AvatarBubble {
        id: gasHint
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        viewName: "HintGas"
        avatar: "Vez"
        speaker: "Vez"
        text: qsTr("Press the pedal to start. Tap it to keep the needle in the green until GO!")
    }

    AvatarBubble {
        id: gearHint
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        viewName: "HintGear"
        avatar: "Vez"
        speaker: "Vez"
        text: qsTr("The needle is in the green: shift up now! Do the same in every gear.")
    }

    SideBubbles { id: playerInteraction; isPlayer: true }
    SideBubbles { id: opponentInteraction }

    FinishBanner { viewName: "Win"; text: qsTr("You win"); tint: Theme.good }
    FinishBanner { viewName: "Lose"; text: qsTr("You lose"); tint: Theme.bad }
    Notice { viewName: "WaitingForOpponents"; text: qsTr("Waiting for your opponent"); busy: true }
    Notice { viewName: "OpponentLeft"; text: qsTr("Your opponent has left the race") }

    IconButton {
        id: pauseButton
        anchors { right: parent.right; top: parent.top; margins: 18 }
        height: 54
        icon: "pause"
        goesBack: true
    }

    PauseMenu { id: pauseContanier }
}
