import QtQuick
import Kit
import core
import garage

// The player's cars, around the one on the stage.
Screen {
    Script.type: "ChangeCarScreen"

    readonly property Item equipButtonText: equipButton

    viewCategory: "ChangeCar"
    viewName: "CarsPresentation"

    CarFacts {
        id: carFacts

        Row {
            CarAction { id: previewButton; icon: "eye"; text: qsTr("Preview") }
            CarAction { id: moreInfoButton; icon: "format-list-bulleted"; text: qsTr("More info") }
        }
        SecondaryButton {
            id: sellButton
            width: parent.width
            height: Theme.touchSize
            trailingRoom: holderPrice.width + 24
            icon: "tag"
            iconSize: 20
            text: qsTr("Sell")
            soundType: "None"

            PriceTag {
                id: holderPrice
                anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                size: 22
            }
        }
        PrimaryButton {
            id: equipButton
            width: parent.width
            height: 58
            icon: "key-variant"
            plate.visible: !equippedMark.visible

            DoneMark { id: equippedMark; anchors.fill: parent; visible: equipButton.text === "Equipped"; text: equipButton.text }
        }
    }
    CarTileStrip { id: carStrip }
}
