import QtQuick
import Kit

// Introduces the rival teams, and then starts the first career race. Switch it on to begin.
Item {
    id: root
    Script.type: "TeamPresentation"

    property int team: 0
    readonly property real time: turn.progress * turn.seconds
    // 0 to 1, as the next team's logo covers the screen.
    readonly property real handOver: team < 9 ? share(3.7, 4.3) : 0

    // How far the turn has come from one moment to another, eased.
    function share(from: real, to: real): real {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (time - from) / (to - from))), 3)
    }

    anchors.fill: parent
    visible: false
    z: Theme.overlayLayer

    StateAnimator {
        id: animator
        initial: "turn"

        Clip {
            id: turn
            name: "turn"
            seconds: 4.4
            loop: true

            Cue { at: 3.6; onReached: root.Script.call("ChangeStartTeamLogo") }
            Cue { at: 4.3; onReached: root.Script.call("Finish") }
            Cue { at: 4.4; onReached: root.Script.call("ChangeOpponents") }
        }
    }

    component Emblem: Item {
        Script.type: "TeamLogoHolder"

        property alias image: image
        property alias gradient: gradient

        width: parent.width
        height: parent.height

        Backdrop { id: gradient }
        Picture { x: image.x - 130; y: image.y - 130; width: 480; height: 480; picture: "Effects/Glow"; color: gradient.color2; opacity: 0.5 }
        Picture { id: image; x: (parent.width - 1160) / 2; y: parent.height / 2 - 300; width: 220; height: 220 }
    }

    Emblem { id: teamLogo }
    Column {
        x: teamLogo.image.x + 250 + 40 * (1 - opacity)
        y: teamLogo.image.y + 26
        width: 860
        opacity: root.share(0, 0.4)

        Caption { text: qsTr("Rival team %1 of 10").arg(root.team + 1); color: teamLogo.gradient.color2; font.pixelSize: 18 }
        Heading { id: nameText; font.pixelSize: 64 }
        Paragraph { id: infoText; font.pixelSize: 21 }
    }
    Repeater {
        id: opponentHolders
        model: 4

        Panel {
            id: card
            Script.type: "OpponentHolder"

            required property int index

            x: teamLogo.image.x + index * 293
            y: root.height / 2 - 50 + 60 * (1 - opacity)
            width: 281
            height: 310
            opacity: root.share(0.2 + index * 0.12, 0.7 + index * 0.12)
            color: Qt.tint("#1A2235", Theme.alpha(teamLogo.gradient.color2, index === 0 ? 0.45 : 0.14))
            borderColor: index === 0 ? teamLogo.gradient.color2 : Theme.line

            Picture { id: image; x: 26; y: 6; width: 230; height: 230 }
            Divider { y: 236 }
            Caption { id: statusText; x: 20; y: 246 }
            Heading { id: nameText; x: 20; y: 263 }
        }
    }
    Emblem { id: nextTeamLogo; x: root.width * (1 - root.handOver); visible: root.handOver > 0 }
    SecondaryButton {
        id: skipButton
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        text: qsTr("Skip")
        icon: "skip-next"
    }
}
