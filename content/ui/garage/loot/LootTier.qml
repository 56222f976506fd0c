import QtQuick
import Kit
import garage

// One tier of a drop table, with a row for each prize. Binds as a LootBoxPrizesCategory.
Plate {
    id: root
    Script.type: "LootBoxPrizesCategory"

    // The index of the tier's rarity.
    property int rarity: 0
    readonly property color tint: Rarity.colors[rarity]

    implicitWidth: 250
    implicitHeight: rows.y + rows.height + 10
    cut: 14
    color: Qt.tint(Theme.glass, Theme.alpha(tint, 0.25))
    color2: Theme.glass
    borderColor: Theme.alpha(tint, 0.6)

    Heading { x: 18; y: 10; text: [qsTr("Common"), qsTr("Uncommon"), qsTr("Rare"), qsTr("Legendary")][root.rarity]; color: root.tint }
    Caption { id: dropChanceText; x: 18; y: 44; color: Theme.softText }
    Column {
        id: rows
        x: 16
        y: 70

        Repeater {
            id: dropInfoHolders
            model: 5

            Item {
                Script.type: "LootBoxDropInfoHolder"
                width: root.width - 32
                height: 58

                Divider {}
                Picture { id: prizeImage; y: 4; width: 52; height: 52 }
                Figure { id: amountText; x: 62; height: parent.height; font.pixelSize: 24 }
                Figure { id: dropChanceText; anchors.right: parent.right; height: parent.height; color: Theme.steel; font.pixelSize: 20 }
            }
        }
    }
}
