import QtQuick
import Kit
import core
import "../hud"

// A racer's card, over their place and time.
RaceView {
    id: root

    property bool won: false
    property alias card: card
    property alias timeText: time

    y: 172
    width: 336
    height: 400

    CarCard { id: card; width: root.width; height: 308; borderColor: root.won ? Theme.warning : Theme.line }

    Panel {
        y: 320
        width: root.width
        height: 80

        Badge { x: 16; y: 20; height: 40; text: root.won ? qsTr("1st") : qsTr("2nd"); color: root.won ? Theme.warning : "#4A5368" }
    }

    Figure { id: time; x: 104; y: 320; width: root.width - 126; height: 80; horizontalAlignment: Text.AlignRight; font.pixelSize: 50 }
}
