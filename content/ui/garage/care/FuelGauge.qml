import QtQuick
import Kit

// The fuel of one car, for a top bar. Binds as a RefillHolderTopBar.
Item {
    Script.type: "RefillHolderTopBar"

    readonly property var gasSprites: ["Glyphs/gas-station", "Glyphs/ev-station"]
    property color raceColor: "#A57BFF"

    implicitWidth: 132
    implicitHeight: Theme.touchSize

    Row {
        anchors.centerIn: parent
        spacing: 6

        Icon { id: gasIamge; anchors.verticalCenter: parent.verticalCenter }
        Figure {
            id: amountText
            height: Theme.touchSize
            font.pixelSize: 22

            Feedback { id: amounteTextFeel }
        }
        Figure { id: timeText; visible: false; height: Theme.touchSize; color: Theme.warning; font.pixelSize: 18 }
    }
}
