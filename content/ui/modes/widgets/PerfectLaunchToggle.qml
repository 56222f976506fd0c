import QtQuick
import Kit

// Reserves a perfect-launch ticket. Binds as a PerfectLaunchToggle.
Item {
    id: root
    Script.type: "PerfectLaunchToggle"

    implicitWidth: 280
    implicitHeight: 64

    SecondaryButton {
        id: perfectLaunchButton
        Script.type: "ActivationButton"

        anchors.fill: parent
        plate.borderColor: activationIconObj.visible ? Theme.good : Theme.brightLine

        Picture { x: 20; y: 8; width: 48; height: 48; picture: "Prizes/PerfectLaunch" }
        Heading { x: 76; y: 7; text: qsTr("Perfect launch"); font.pixelSize: 20 }
        // A reserved ticket has left the count already: say so, or "0" reads as none.
        Caption {
            id: ticketsLabel
            x: 76
            y: 35
            text: activationIconObj.visible ? qsTr("In use · left:") : qsTr("Tickets:")
            color: activationIconObj.visible ? Theme.good : Theme.steel
            font.pixelSize: 14
        }
        Caption {
            id: perfectLaunchCount
            x: ticketsLabel.x + ticketsLabel.width + 6
            y: 35
            color: Theme.text
            font.pixelSize: 14
        }
        Icon { id: activationObj; x: root.width - 54; y: 18; size: 28; name: "checkbox-blank-outline"; color: Theme.steel }
        Icon { id: activationIconObj; x: root.width - 54; y: 18; size: 28; name: "checkbox-marked"; color: Theme.good }
    }
}
