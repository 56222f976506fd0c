import QtQuick
import Kit

// Counts down to a start with lamps and a figure, then shows "GO!" for a moment.
Item {
    id: root

    property int count: 3
    property bool showLamps: true
    property bool showFigure: true
    // The number on show; 0 stands for the start itself.
    readonly property int remaining: Math.max(0, count - Math.floor(clock.time))
    readonly property bool counting: clock.playing

    signal ticked(int remaining)
    signal finished()

    function start() {
        visible = true
        clock.play()
        ticked(count)
    }

    implicitWidth: 360
    implicitHeight: 230
    onRemainingChanged: {
        if (remaining < count)
            ticked(remaining)
        if (remaining === 0)
            finished()
    }

    Clip { id: clock; seconds: root.count + 0.8 }
    Strip {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.showLamps && clock.playing
        width: lamps.width + 64
        height: 76

        Row {
            id: lamps
            anchors.centerIn: parent
            spacing: 14

            Repeater {
                model: root.count + 1

                Plate {
                    required property int index
                    readonly property bool lit: index <= root.count - root.remaining
                    readonly property color light: root.remaining === 0 ? Theme.good : Theme.warning

                    width: 58
                    height: 46
                    slant: 10
                    color: lit ? Qt.lighter(light, 1.3) : Theme.well
                    color2: lit ? light : Theme.well
                    borderColor: Theme.brightLine
                    glowColor: Theme.alpha(light, lit ? 0.55 : 0)
                }
            }
        }
    }
    Figure {
        readonly property real beat: clock.time % 1

        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        visible: root.showFigure && clock.playing
        text: root.remaining > 0 ? root.remaining : qsTr("GO!")
        color: root.remaining > 0 ? Theme.text : Theme.good
        font.pixelSize: 128
        style: Text.Outline
        styleColor: "#80000000"
        scale: 1 + 0.6 * Math.pow(1 - beat, 6)
        opacity: Math.min(1, 4 * (1 - beat))
    }
}
