import QtQuick
import Kit
import core

// Binds as a HolderReward. It slides in `delay` seconds after its page, and then counts up.
Item {
    id: root
    Script.type: "HolderReward"

    property alias icon: glyph.name
    property alias text: label.text
    property alias label: label
    property alias holderImage: holderImage
    property real delay: 0
    property real size: 26
    property bool useGradient: true
    // Makes the figures throb.
    property bool haveFeel: false

    readonly property real arrival: entry.ease(entry.time, delay, entry.seconds)
    readonly property real throb: 1 + 0.08 * Math.sin(8 * Math.PI * beat.progress) * (1 - beat.progress)

    height: 64
    opacity: arrival
    transform: Translate { x: 40 * (1 - root.arrival) }

    Plate { id: holderImage; anchors.fill: parent; cut: 10; color: "#10C8D6FF" }
    Icon { id: glyph; x: 14; anchors.verticalCenter: parent.verticalCenter; color: Theme.steel }
    Heading { id: label; x: glyph.picture ? 46 : 18; width: 190 - x; height: root.height; font.pixelSize: root.size * 0.78 }
    CountingAmount { id: coinsValueText; x: 194; anchors.verticalCenter: parent.verticalCenter; size: root.size; scale: root.throb }

    CountingAmount {
        id: braskCoinsValueText
        x: 346
        anchors.verticalCenter: parent.verticalCenter
        size: Math.min(root.size, 28)
        premium: true
        opacity: text === "0" ? 0.35 : 1
        scale: text === "0" ? 1 : root.throb
    }

    Clip { id: beat; seconds: 2; loop: true; autoPlay: root.haveFeel }

    Clip {
        id: entry
        seconds: root.delay + 0.25
        autoPlay: true

        Cue { at: root.delay; onReached: Script.call("StartCountingNumers") }
    }
}
