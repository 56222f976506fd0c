import QtQuick
import Kit

// Picks a value between `from` and `to`.
PointerArea {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0
    property real stepSize: 0
    property alias color: bar.color

    function moveTo(x: real) {
        const share = Math.max(0, Math.min(1, (x - bar.x) / bar.width))
        const offset = share * (to - from)
        value = from + (stepSize > 0 ? Math.round(offset / stepSize) * stepSize : offset)
    }

    implicitWidth: 320
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : Theme.disabledOpacity
    keepsDrag: true
    onPressed: x => moveTo(x)
    onMoved: x => moveTo(x)

    ProgressBar {
        id: bar
        x: knob.width / 2
        y: (root.height - height) / 2
        width: root.width - knob.width
        height: 8
        from: root.from
        to: root.to
        value: root.value
    }
    Plate {
        id: knob
        x: bar.width * Math.max(0, Math.min(1, bar.fill))
        y: (root.height - height) / 2
        width: 24
        height: 30
        slant: 6
        color: Theme.text
        color2: Theme.softText
        glowColor: root.down ? Theme.alpha(bar.color, 0.6) : "#60000000"
        glowSize: 8
    }
}
