import QtQuick
import Kit
import vorn.popups

// One owned item: its picture, what it is and does, its uses left, and what can be done with it.
PackagePopup {
    Script.type: "InventoryItemInfo"
    closeOperation: "ClickClose"
    frameWidth: 780

    readonly property Item itemName: titleText
    property color customDataTitleColor: Theme.steel
    property color customDataValueColor: Theme.text

    actions: [
        SecondaryButton {
            id: throwButton
            width: 190; icon: "delete"; text: qsTr("Throw out")
            onClicked: Script.call("ClickThowOut")
        },
        PrimaryButton {
            id: consumeButton
            width: 190; icon: "flash"; text: qsTr("Use one")
            onClicked: Script.call("ClickConsume")
        },
        SecondaryButton {
            id: unEquipButton
            width: 190; icon: "minus-circle"; text: qsTr("Unequip")
            onClicked: Script.call("ClickUnequip")
        },
        PrimaryButton {
            id: equipButton
            width: 190; icon: "check-circle"; text: qsTr("Equip")
            onClicked: Script.call("ClickEquip")
        }
    ]

    Row {
        spacing: 28

        Panel {
            width: 240; height: 240
            cut: 16

            Picture { id: icon; anchors { fill: parent; margins: 26 } }
        }
        Column {
            width: parent.parent.width - 240 - 28
            spacing: 14

            Paragraph { id: description; width: parent.width; color: Theme.softText; font.pixelSize: 20 }
            Row {
                id: countContainer
                spacing: 10

                Figure { id: countText; color: Theme.good; font.pixelSize: 40 }
                Caption { anchors.baseline: countText.baseline; text: qsTr("uses left"); color: Theme.steel }
            }
            Paragraph { id: customData; width: parent.width; visible: text !== "" }
        }
    }
}
