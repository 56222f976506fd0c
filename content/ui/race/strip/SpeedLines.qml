import QtQuick
import Kit

// Streaks that fly outwards from the far end of the strip.
Item {
    id: root

    property real strength: 0
    property color color: "white"

    x: parent.width / 2
    y: parent.height * 0.42
    scale: parent.width / 1280
    visible: strength > 0.01
    opacity: strength

    Clip { id: flight; seconds: 0.3; loop: true; autoPlay: true }

    Repeater {
        model: 3

        Item {
            id: wave

            required property int index
            readonly property real phase: (flight.progress + index / 3) % 1

            scale: 0.75 + 0.8 * phase
            opacity: Math.sin(Math.PI * phase)

            Repeater {
                model: 14

                Item {
                    required property int index
                    // Steps of the golden angle never line up.
                    readonly property int place: 14 * wave.index + index

                    rotation: 137.5 * place

                    Plate {
                        x: 330 + 37 * (parent.place % 5)
                        width: 300
                        height: 3.5
                        horizontal: true
                        color: Theme.alpha(root.color, 0)
                        color2: Theme.alpha(root.color, 0.95)
                    }
                }
            }
        }
    }
}
