import QtQuick
import Kit
import vorn.popups

// Waits while the ticket looks for opponents; closing it gives the search up.
PackagePopup {
    Script.type: "WaitOpponent"

    closeOperation: "OnCancel"
    title: qsTr("Finding a match")
    frameWidth: 560
    spacing: 12
    actions: [
        SecondaryButton {
            id: cancelButton
            width: 200
            text: qsTr("Cancel")
            onClicked: Script.call("OnCancel")
        }
    ]

    Item {
        width: parent.width
        height: 120

        Spinner { anchors.centerIn: parent; width: 104; height: 104 }
        Icon { anchors.centerIn: parent; name: "sword"; size: 44; color: Theme.text }
    }
    Heading {
        id: queueLabel
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.capitalization: Font.MixedCase
    }
    Caption {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Looking for rivals")
    }
    Figure {
        id: elapsedLabel
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.softText
    }
}
