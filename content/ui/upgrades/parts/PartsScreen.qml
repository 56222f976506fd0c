import QtQuick
import Kit
import core
import "../shop"

Screen {
    id: root

    Script.type: "PartsScreen"

    viewCategory: "Upgrade"
    viewName: "Parts_Screen"

    Title { id: titleText; x: Theme.margin; y: Theme.topBarHeight + Theme.gap }
    Column {
        id: partList
        x: Theme.margin
        y: titleText.y + titleText.height + Theme.gap
        width: 236
        spacing: 8

        Repeater {
            id: partButtons
            model: 10

            PartButton { width: partList.width }
        }
    }
    Item {
        id: containerStages

        Script.type: "ContainerStages"

        anchors { left: partList.right; right: sheet.left; bottom: parent.bottom }
        anchors { margins: 16; bottomMargin: Theme.margin }
        height: stageRow.height

        Heading {
            id: partText
            y: -height - 8
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            id: stageRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                id: stageButtons
                model: 5

                StageButton {
                    number: index + 1
                    width: Math.min(150, Math.floor((containerStages.width - 4 * stageRow.spacing) / 5))
                    height: width + 30
                }
            }
        }
    }
    Panel {
        id: sheet
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 380
        height: Math.min(640, root.height - Theme.topBarHeight - 16 - Theme.margin)

        Column {
            id: containerMiddle

            Script.type: "ContainerUpgradeMiddle"

            x: 18; y: 14
            width: parent.width - 36

            Heading { id: stageNameText; width: parent.width; height: 44 }
            Plate { width: parent.width; height: 2; horizontal: true; color: Theme.accent; color2: Theme.alpha(Theme.accent, 0) }
            Repeater {
                id: holderPartInfos
                model: 5

                HolderPartInfo { width: containerMiddle.width }
            }
        }
        Item {
            id: containerRight

            Script.type: "ContainerUpgradeRight"

            readonly property list<Item> actionButtons: [equipButton, equippedButton]

            anchors { fill: parent; margins: 18 }
            anchors.topMargin: containerMiddle.y + containerMiddle.height + 18

            component Key: Caption {
                leftPadding: 18
                font.pixelSize: 13

                Plate { y: 6; width: 12; height: 4; color: parent.color }
            }

            Caption { text: qsTr("Power (hp / rpm)"); font.pixelSize: 13 }
            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                Key { text: qsTr("Now"); color: performanceChart.secondColor }
                Key { text: qsTr("New"); color: performanceChart.firstColor }
            }
            Chart {
                id: performanceChart
                anchors { fill: parent; topMargin: 22; bottomMargin: foot.height + 14 }
                firstName: "NewStats"
                firstColor: Theme.accent
                secondName: "CurrentStats"
                secondColor: Theme.info
            }
            Item {
                id: foot
                anchors.bottom: parent.bottom
                width: parent.width
                height: 58

                BuyButtonBoth { id: buyButton; anchors.fill: parent; soundType: "ClickBuy" }
                PrimaryButton {
                    id: equipButton
                    anchors.fill: parent
                    text: qsTr("Equip")
                    soundType: "ClickInstall"
                }
                DoneMark { id: equippedButton; anchors.fill: parent; text: qsTr("Equipped") }
            }
        }
    }
}
