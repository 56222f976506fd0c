import QtQuick
import Kit

// The player's place, and how far down the strip each car is.
RaceView {
    id: root

    property alias positionText: place
    property alias playerLane: playerLane
    property alias opponentLane: opponentLane
    property alias warning: warning

    anchors.horizontalCenter: parent.horizontalCenter
    y: 14
    width: 760
    height: 60
    viewName: "Container_Top"
    showPreset: "Slide/Top"

    // Binds as a ui::Slider.
    component Lane: ProgressBar {
        id: lane

        x: 190
        width: 490
        height: 6

        Icon {
            x: lane.fill * lane.width - 14
            y: -11
            size: 28
            name: "navigation"
            rotation: 90
            color: Qt.lighter(lane.color, 1.2)
        }
    }

    Strip { anchors.fill: parent; color: "#E0121826"; color2: "#E00B0E14" }

    Plate {
        width: 122
        height: root.height
        slant: height * Theme.lean
        color: place.text === "1" ? Theme.accent : Theme.raisedTop

        Figure { id: place; x: 32; height: root.height; text: "1"; font.pixelSize: 54 }
        Heading { x: 64; y: 8; text: place.text === "1" ? qsTr("st") : qsTr("nd"); font.pixelSize: 24 }
    }

    Lane { id: playerLane; y: opponentLane.visible ? 16 : 27 }
    Lane { id: opponentLane; y: 39; color: Theme.steel }
    Icon { x: root.width - 62; y: 12; size: 36; name: "flag-checkered" }

    Icon {
        id: warning
        x: 140
        y: 19
        size: 22
        visible: false
        name: "alert"
        color: Theme.warning
    }
}
