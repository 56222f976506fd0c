import QtQuick
import Kit
import core

TopBar {
    Script.type: "ShowroomTopBar"

    readonly property Item garageSpotText: parkingLotsButton

    carInfoHolder.width: 420
    rightItems: TabRow {
        rightPadding: spacing

        Strip {
            width: 96
            color: Theme.well
            color2: Theme.well

            Amount {
                id: perfectLaunchText
                anchors.centerIn: parent
                size: 24
                picture: "Prizes/PerfectLaunch"
                color: Theme.text

                Feedback { id: perfectLaunchTextFeel }
            }
        }
        SecondaryButton {
            id: parkingLotsButton
            width: 116
            height: Theme.touchSize
            icon: "parking"

            Feedback { id: garageSpotTextFeel; target: parkingLotsButton.iconItem }
        }
    }

    Heading { id: textTitleObj; height: Theme.touchSize; font.pixelSize: 30 }
}
