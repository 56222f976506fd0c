import QtQuick
import Kit

// The accelerator.
Tappable {
    id: root
    Script.type: "ButtonCarAcceleration"

    property bool beckons: false
    property bool touched: false

    anchors.fill: parent
    multiTouch: true
    soundType: "None"
    scale: down ? 0.93 : 1
    transformOrigin: Item.Bottom
    onPressed: touched = true

    Beacon { visible: root.beckons; cut: 24 }

    Plate {
        anchors.fill: parent
        cut: 24
        color: root.down ? Theme.accentLight : "#F0465371"
        color2: root.down ? Theme.accent : "#F01A2235"
        borderColor: root.down ? Theme.text : Theme.accent
        borderWidth: 2
        glowColor: Theme.alpha(Theme.accent, root.down ? 0.6 : 0.3)
        glowSize: 20
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        spacing: 12

        Repeater {
            model: 5

            Rectangle { width: 102; height: 13; radius: 6.5; color: "#C0060810"; border.color: Theme.brightLine }
        }
    }

    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 152; text: qsTr("Rev"); font.pixelSize: 32 }
}
