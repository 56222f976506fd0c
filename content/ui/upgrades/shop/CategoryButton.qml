import QtQuick
import Kit
import core

// A category or a group of the shop, in whichever of its five states.
Item {
    id: root

    Script.type: "SelectUpgradeCategoryButton"

    property string type
    readonly property list<Item> buttonStats: [normal, order, installed, install, placeOrder]

    objectName: type
    implicitWidth: 238
    implicitHeight: 116

    component Face: Item {
        property alias titleText: title
        property alias titleY: title.y

        x: parent.textX
        width: parent.width - x - 10
        height: parent.height
        visible: false

        Heading { id: title; y: 20; width: parent.width; height: 28; font.pixelSize: 22 }
    }
    component Note: Row {
        property alias text: caption.text
        property alias icon: glyph.name
        property alias color: caption.color

        y: 60
        spacing: 4

        Icon { id: glyph; size: 20; color: caption.color }
        Caption { id: caption; height: 20 }
    }
    component Action: PrimaryButton {
        y: parent.height - height - 8
        width: parent.width
        height: Theme.touchSize
        font.pixelSize: 20
        iconSize: 20
    }

    CardButton {
        id: pressButton

        readonly property real textX: Math.min(116, width * 0.43)

        anchors.fill: parent
        plate.borderColor: installed.visible ? Theme.alpha(Theme.good, 0.7)
                           : hovered ? Theme.steel : Theme.line

        Item {
            anchors { fill: parent; margins: 2 }
            clip: true

            Picture {
                id: imageCategoryBig
                x: parent.width - 130; y: -24
                width: 170; height: 170
                opacity: 0.07
            }
        }
        Picture {
            id: imageCategorySmall
            x: 14
            y: (parent.height - height) / 2 + 6
            width: pressButton.textX - 22
            height: width
        }
        InfoButton { id: infoButton; x: -3; y: -3 }

        Face {
            id: normal
            Script.type: "UpgradeMainButtonStats"
            titleY: 30

            Note {
                text: root.type === "EngineSwap" ? qsTr("Choose") : qsTr("Upgrade")
                icon: root.type === "EngineSwap" ? "swap-horizontal" : "chevron-double-up"
                color: Theme.accentLight
            }
        }
        Face {
            id: order
            Script.type: "UpgradeMainButtonOrder"
            titleY: 6

            TimerText { id: timer; y: 32; width: parent.width; height: 24; color: Theme.warning; font.pixelSize: 20 }
            Action { id: skipTimeButton; text: qsTr("Skip"); icon: "fast-forward"; tint: Theme.warning }
        }
        Face {
            id: installed
            Script.type: "UpgradeMainButtonStats"
            titleY: 30

            Note { text: qsTr("Installed"); icon: "check-circle"; color: Theme.good }
        }
        Face {
            id: install
            Script.type: "UpgradeMainButtonInstall"

            Action { id: installButton; text: qsTr("Install"); tint: Theme.good; soundType: "ClickInstall" }
        }
        Face {
            id: placeOrder
            Script.type: "UpgradeMainButtonPlaceOrder"

            Action { id: placeOrderButton; text: qsTr("Order"); icon: "truck-delivery" }
        }
    }
}
