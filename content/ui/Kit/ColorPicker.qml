import QtQuick
import Kit

// Picks `color` by hue, saturation and brightness.
Item {
    id: root

    property color color: "red"
    // The player let go of the picker, or chose a colour in one step.
    signal committed()
    // Kept apart from the colour, because a grey has no hue to return to.
    property real hue: 0

    function pick(saturation: real, brightness: real) {
        const unit = share => Math.max(0, Math.min(1, share))
        color = Qt.hsva(hue, unit(saturation), unit(brightness), 1)
    }

    function pickShade(x: real, y: real) {
        pick(x / shades.width, 1 - y / shades.height)
    }

    function pickHue(y: real) {
        hue = Math.max(0, Math.min(0.999, y / hues.height))
        pick(color.hsvSaturation, color.hsvValue)
    }

    implicitWidth: 320
    implicitHeight: 220
    onColorChanged: if (color.hsvHue >= 0 && !shades.down && !hues.down) hue = color.hsvHue

    PointerArea {
        id: shades
        objectName: "colorShades"
        width: root.width - hues.width - Theme.gap
        height: root.height
        keepsDrag: true
        onPressed: (x, y) => root.pickShade(x, y)
        onMoved: (x, y) => root.pickShade(x, y)
        onReleased: root.committed()

        Plate { anchors.fill: parent; horizontal: true; color2: Qt.hsva(root.hue, 1, 1, 1) }
        Plate { anchors.fill: parent; color: "transparent"; color2: "black"; borderColor: Theme.brightLine }
        Rectangle {
            x: root.color.hsvSaturation * shades.width - radius
            y: (1 - root.color.hsvValue) * shades.height - radius
            width: 24
            height: 24
            radius: 12
            color: root.color
            border { color: Theme.text; width: 3 }
        }
    }
    PointerArea {
        id: hues
        objectName: "colorHues"
        x: root.width - width
        width: Theme.touchSize
        height: root.height
        keepsDrag: true
        onPressed: (x, y) => root.pickHue(y)
        onMoved: (x, y) => root.pickHue(y)
        onReleased: root.committed()

        Rectangle {
            anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
            gradient: Gradient {
                GradientStop { position: 0; color: "#F00" }
                GradientStop { position: 1 / 6; color: "#FF0" }
                GradientStop { position: 2 / 6; color: "#0F0" }
                GradientStop { position: 3 / 6; color: "#0FF" }
                GradientStop { position: 4 / 6; color: "#00F" }
                GradientStop { position: 5 / 6; color: "#F0F" }
                GradientStop { position: 1; color: "#F00" }
            }
        }
        Plate {
            y: root.hue * hues.height - height / 2
            width: hues.width
            height: 14
            slant: 3
            color: Qt.hsva(root.hue, 1, 1, 1)
            borderColor: Theme.text
            borderWidth: 3
        }
    }
}
