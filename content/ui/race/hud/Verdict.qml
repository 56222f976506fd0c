import QtQuick
import Kit

// The word on a launch or a shift. It stays if it has no `hideOperation`.
RaceView {
    id: root

    property alias text: word.text
    property color tint
    property string hideOperation

    anchors.horizontalCenter: parent.horizontalCenter
    width: word.width + 90
    height: 66
    showPreset: "Scale/Punch"

    Plate {
        anchors.fill: parent
        slant: height * Theme.lean
        color: "#F20B0E14"
        color2: Qt.tint("#F20B0E14", Theme.alpha(root.tint, 0.3))
        borderColor: root.tint
        borderWidth: 2
        glowColor: Theme.alpha(root.tint, 0.5)
        glowSize: 24
    }

    Heading { id: word; anchors.centerIn: parent; color: Qt.lighter(root.tint, 1.25); font.pixelSize: 46 }

    Clip {
        seconds: 0.8
        realTime: true
        autoPlay: root.hideOperation !== ""
        onFinished: Script.call(root.hideOperation)
    }
}
