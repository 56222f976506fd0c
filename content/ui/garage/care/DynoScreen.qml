import QtQuick
import Kit
import core
import garage

Page {
    Script.type: "DynoScreen"

    readonly property var legendTexts: [legend]
    readonly property var runButtonObj: [ticketFace, premiumFace]

    component Peak: Strip {
        property alias line: figure

        width: parent.width
        height: 44

        Figure { id: figure; x: 26; width: parent.width - 48; height: parent.height; color: parent.edgeColor; font.pixelSize: 22 }
    }
    readonly property Item peakPowerText: powerPeak.line
    readonly property Item peakTorqueText: torquePeak.line

    viewCategory: "Main"
    viewName: "Dyno"
    title: qsTr("Rolling road")
    header: ItemCount { id: ticketsText; label: qsTr("Dyno tickets"); picture: "Prizes/DynoTickets" }

    Panel {
        anchors { fill: parent; rightMargin: log.width + 16; bottomMargin: peaks.height + Theme.gap }

        Caption { x: 24; y: 14; text: qsTr("Output by engine speed (RPM)") }
        Row {
            id: legend
            anchors { right: parent.right; rightMargin: 24 }
            y: 10
            spacing: 8

            Badge { text: qsTr("Power"); color: Theme.accent }
            Badge { text: qsTr("Torque"); color: Theme.info }
        }
        Chart {
            id: performanceChart
            anchors { fill: parent; margins: 18; topMargin: 44 }
            firstName: "Torque"
            secondName: "Power"
        }
    }
    Column {
        id: peaks
        anchors.bottom: parent.bottom
        width: parent.width - log.width - 16
        spacing: 8

        Peak {
            id: powerPeak
            edgeColor: Theme.accentLight

            Caption { x: 26; height: parent.height; visible: !parent.line.visible; text: qsTr("Peak power") }
        }
        Peak {
            id: torquePeak
            edgeColor: Theme.info

            Caption { x: 26; height: parent.height; visible: !parent.line.visible; text: qsTr("Peak torque") }
        }
    }
    Panel {
        id: log
        anchors { right: parent.right; top: parent.top; bottom: buyRunButton.top; bottomMargin: Theme.gap }
        width: 420

        Column {
            id: lines
            anchors { fill: parent; margins: 16 }

            Repeater {
                id: resultTexts
                model: 19

                Label {
                    width: lines.width
                    height: lines.height / resultTexts.count
                    color: Theme.softText
                    font.pixelSize: 15
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
        }
        Column {
            anchors.centerIn: parent
            width: 320
            visible: lines.visibleChildren.length <= 1
            spacing: 16

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180; picture: "Items/Dyno" }
            Paragraph {
                text: qsTr("Strap your car down and see what it really makes.")
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    PricedButton {
        id: buyRunButton
        anchors { right: parent.right; bottom: parent.bottom }
        width: log.width
        text: qsTr("Run dyno")
        holderImage.picture: "Price/Brask_Coins"

        Amount { id: ticketFace; anchors.centerIn: buyRunButton.holderImage; picture: "Prizes/DynoTickets"; text: "1"; color: Theme.text }
        Amount { id: premiumFace; anchors.centerIn: buyRunButton.holderImage; premium: true; text: "1"; color: Theme.text }
    }
}
