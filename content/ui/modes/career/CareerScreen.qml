import QtQuick
import Kit
import modes

Screen {
    id: root
    Script.type: "CareerScreen"

    readonly property Component holderTemplate: CareerOpponentCard { height: scrollRect.height - 16 }

    viewCategory: "Career"
    viewName: "CareerScreen"

    Backdrop { id: uIGradient }
    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBarHeight + Theme.gap }

        Picture { id: logoImage; width: 112; height: 112 }
        // Holds "name  description" as written, and shows the name as the heading over the rest.
        Column {
            id: teamDescriptionText

            property alias text: line.text
            property alias textItem: line
            readonly property int split: line.text.indexOf("  ")

            x: 132
            width: Math.min(parent.width - x, 1100)
            anchors.verticalCenter: logoImage.verticalCenter
            spacing: 2

            Text { id: line; visible: false }
            Heading {
                width: parent.width
                height: 42
                text: teamDescriptionText.split < 0 ? line.text : line.text.slice(0, teamDescriptionText.split)
                color: progressImage.color
                font.pixelSize: 40
            }
            Paragraph {
                text: teamDescriptionText.split < 0 ? "" : line.text.slice(teamDescriptionText.split + 2)
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        ScrollView {
            id: scrollRect
            y: 118 + (parent.height - 192 - height) / 2
            width: parent.width
            height: Math.min(parent.height - 192, 540)
            horizontal: true
            spacing: Theme.gap
            padding: 6
        }
        Readout {
            anchors.bottom: parent.bottom
            label: qsTr("Drivers beaten")

            Figure { id: progressText; height: 32; font.pixelSize: 28 }
            ProgressBar { id: progressImage; y: 11; width: 260 }
        }
        Corner {
            id: raceButtonView

            Readout { label: qsTr("Your bet"); Amount { id: betText } }
            RaceButton { id: raceButton }
        }
        Corner {
            id: teamButtonView

            SecondaryButton {
                id: teamButton
                width: 320
                height: 64

                Heading {
                    id: buttonTeamText
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 0.85
                    font.pixelSize: 27
                }
            }
        }
    }
}
