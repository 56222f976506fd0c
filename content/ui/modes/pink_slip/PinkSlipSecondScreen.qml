import QtQuick
import Kit
import core

Page {
    Script.type: "PinkSlipSecondScreen"

    viewCategory: "PinkSlip"
    viewName: "PinkSlipSecondScreen"
    title: qsTr("Side by side")

    CarCard { id: playerCarInfo; width: 330; mirror: true }
    CarCard { id: opponentCarInfo; x: parent.width - width; width: 330 }
    Panel {
        anchors { fill: parent; leftMargin: 342; rightMargin: 342 }

        ScrollView {
            id: table
            anchors { fill: parent; margins: Theme.gap }
            spacing: 0

            Repeater {
                id: pinkSlipHolderInfos
                model: 20

                Item {
                    Script.type: "PinkSlipHolderInfo"

                    width: table.width
                    height: 38

                    Rectangle { id: holdeImage; anchors.fill: parent; color: Theme.well }
                    Figure { id: playerValueText; x: 14; height: 38; font.pixelSize: 22 }
                    Caption { id: valueNameText; anchors.centerIn: parent }
                    Figure { id: opponentValueText; x: parent.width - width - 14; height: 38; font.pixelSize: 22 }
                }
            }
        }
    }
}
