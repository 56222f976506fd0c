import QtQuick
import Kit

// The word that sweeps in at the finish line. The result screen opens when it has gone.
RaceView {
    id: root

    property alias text: word.text
    property color tint
    readonly property real arrival: timeline.ease(timeline.time, 0.1, 0.5)

    y: parent.height * 0.1
    width: parent.width
    height: 140
    onHidden: Script.call("FinishAnim")

    Plate {
        id: band
        x: (root.width - width) / 2 - root.width * (1 - root.arrival)
        width: 760
        height: root.height
        slant: height * Theme.lean
        color: "#F00B0E14"
        color2: Qt.tint("#F00B0E14", Theme.alpha(root.tint, 0.35))
        glowColor: Theme.alpha(root.tint, 0.35)
        glowSize: 30

        Repeater {
            model: [[-36, 56, 1], [-66, 48, 0.55], [740, 56, 1], [778, 48, 0.55]]

            Plate {
                required property var modelData

                x: modelData[0]
                width: modelData[1]
                height: band.height
                slant: band.slant
                color: Theme.alpha(root.tint, modelData[2])
            }
        }
    }

    Heading {
        id: word
        anchors { centerIn: parent; horizontalCenterOffset: root.width * (1 - root.arrival) }
        scale: 1 + 0.06 * timeline.progress
        font.pixelSize: 116
    }

    Clip {
        id: timeline
        seconds: 2
        realTime: true
        autoPlay: true
        onFinished: Script.call("HideFinishAnim")
    }
}
