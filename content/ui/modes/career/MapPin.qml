import QtQuick
import Kit

// A team's pin on the career map, with its tip at the bottom middle. Binds as a CareerMapPin.
Tappable {
    id: root
    Script.type: "CareerMapPin"

    property int team
    // "Beaten", "Next" or "Ahead".
    property string look: "Ahead"
    property color teamColor: Theme.steel

    width: 120
    height: 160
    transformOrigin: Item.Bottom

    StateAnimator {
        Script.type: "PointMap"

        x: root.width / 2
        y: root.height
        visible: root.look === "Next"
        initial: "pulse"

        Clip { id: pulse; name: "pulse"; seconds: 1; loop: true }
        Picture {
            anchors.centerIn: parent
            width: 420; height: 420
            scale: 0.3 + 0.7 * pulse.progress
            opacity: 1 - pulse.progress
            color: root.teamColor
            picture: "Effects/Glow"
        }
    }
    Picture {
        anchors.fill: parent
        transformOrigin: Item.Bottom
        scale: root.look === "Next" ? 1.25 : 1
        color: root.look === "Ahead" ? "#7C8496" : "white"
        picture: `Map/Pin/${root.team}`
    }
    Strip {
        x: (root.width - width) / 2
        y: root.look === "Next" ? -92 : -52
        width: nameText.x + nameText.width + 26
        height: 48
        borderColor: root.look === "Next" ? root.teamColor : Theme.line

        Icon {
            x: 20; y: 10
            size: 28
            name: ({ Beaten: "check-circle", Next: "flag-checkered", Ahead: "lock" })[root.look]
            color: root.look === "Beaten" ? Theme.good : nameText.color
        }
        Heading { id: nameText; x: 56; height: parent.height; color: root.look === "Ahead" ? Theme.steel : Theme.text }
    }
}
