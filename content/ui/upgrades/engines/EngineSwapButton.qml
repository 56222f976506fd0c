import QtQuick
import Kit
import "../shop"

// One of the engines that are prepared for the car.
Panel {
    id: root

    Script.type: "EngineSwapButton"

    readonly property list<Item> status: [fitted, spare]

    implicitWidth: 296
    implicitHeight: 230
    borderColor: fitted.visible ? Theme.alpha(Theme.good, 0.7) : Theme.line

    Item {
        anchors { fill: parent; margins: 2 }
        clip: true

        Picture { id: imageCategoryBig; x: 110; y: -30; width: 260; height: 260; opacity: 0.06 }
    }
    Picture { id: imageCategorySmall; x: (root.width - width) / 2; y: 26; width: 134; height: 134 }
    Heading { id: engineNameText; x: 18; y: 8; width: root.width - 70; font.pixelSize: 26 }
    InfoButton { id: infoButton; x: root.width - width }
    Item {
        x: 16
        y: root.height - height - 12
        width: root.width - 32
        height: Theme.touchSize

        Item {
            id: fitted
            anchors.fill: parent

            Icon { y: 13; name: "check-circle"; size: 22; color: Theme.good }
            Caption { x: 28; height: parent.height; text: qsTr("Installed"); color: Theme.good; font.pixelSize: 18 }
            SecondaryButton {
                id: sellButton
                x: parent.width - width
                width: 120
                height: parent.height
                text: qsTr("Sell")
            }
        }
        Item {
            id: spare
            anchors.fill: parent

            PrimaryButton { id: installButton; anchors.fill: parent; text: qsTr("Install"); soundType: "ClickInstall" }
        }
    }
}
