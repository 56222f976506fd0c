import QtQuick
import Kit
import vorn.popups
import vorn.crafting

// One owned item: its picture, what it is and does, its uses left or its level and what the next
// one takes, and what can be done with it.
PackagePopup {
    Script.type: "InventoryItemInfo"
    closeOperation: "ClickClose"
    // An upgradable item gets a column for its next level, a recipe one for what it builds.
    frameWidth: upgradeContainer.visible || recipeContainer.visible ? 1140 : 780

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
        },
        PrimaryButton {
            id: upgradeButton
            width: 190; icon: "arrow-up-bold"; text: qsTr("Upgrade")
            onClicked: Script.call("ClickUpgrade")
        }
    ]

    Row {
        id: columns
        spacing: 28

        Column {
            spacing: 14

            Panel {
                width: 240; height: 240
                cut: 16

                Picture { id: icon; anchors { fill: parent; margins: 26 } }
            }
            Row {
                id: upgradeLevelContainer
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Caption { anchors.baseline: upgradeLevelText.baseline; text: qsTr("Level"); color: Theme.steel }
                Figure { id: upgradeLevelText; color: Theme.accentLight; font.pixelSize: 40 }
            }
        }
        Column {
            width: columns.parent.width - 240 - columns.spacing
                   - (upgradeContainer.visible ? upgradeContainer.width + columns.spacing : 0)
                   - (recipeContainer.visible ? recipeContainer.width + columns.spacing : 0)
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
        Panel {
            id: upgradeContainer
            width: 340
            height: upgradeDrawer.height + 32
            cut: 16

            ItemUpgradeDrawer {
                id: upgradeDrawer
                x: 16; y: 16
                width: parent.width - 32
            }
        }
        Panel {
            id: recipeContainer
            width: 380
            height: recipeDrawer.height + 32
            cut: 16

            RecipeDependencyDrawer {
                id: recipeDrawer
                x: 16; y: 16
                width: parent.width - 32
                resize: true
            }
        }
    }
}
