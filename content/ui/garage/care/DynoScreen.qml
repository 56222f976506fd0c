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

        // One row for each sampled point: the line as written, laid out as a label and two columns.
        Column {
            id: lines
            anchors { fill: parent; margins: 16; bottomMargin: footnote.text ? 44 : 16 }

            Repeater {
                id: resultTexts
                model: 19

                Item {
                    id: row

                    required property int index
                    property alias text: line.text
                    property alias textItem: line
                    readonly property var parts: /^(.*?):\s*(\S+) @ (\S+?)(\(.*\))?$/.exec(line.text)

                    width: lines.width
                    height: lines.height / resultTexts.count

                    Rectangle { anchors.fill: parent; color: Theme.line; visible: row.index % 2 === 0 }
                    Text { id: line; visible: false }
                    Caption {
                        x: 10
                        height: parent.height
                        text: row.parts ? row.parts[1] : line.text
                        font.pixelSize: Math.min(15, 0.7 * parent.height)
                    }
                    Figure {
                        anchors { right: parent.right; rightMargin: 0.45 * parent.width }
                        height: parent.height
                        width: 0.3 * parent.width
                        horizontalAlignment: Text.AlignRight
                        text: row.parts ? row.parts[2] : ""
                        font.pixelSize: Math.min(20, 0.85 * parent.height)
                    }
                    Label {
                        anchors { right: parent.right; rightMargin: 10 }
                        height: parent.height
                        width: 0.4 * parent.width
                        horizontalAlignment: Text.AlignRight
                        text: row.parts ? "@ " + row.parts[3] : ""
                        color: Theme.softText
                        font.pixelSize: Math.min(16, 0.7 * parent.height)
                    }
                }
            }
        }
        Caption {
            id: footnote
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            height: 20
            readonly property var last: resultTexts.count ? resultTexts.itemAt(0) : null
            text: last && last.visible && last.parts && last.parts[4] ? last.parts[4].slice(1, -1) : ""
            horizontalAlignment: Text.AlignRight
            color: Theme.accentLight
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
