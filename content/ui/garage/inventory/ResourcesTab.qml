import QtQuick
import Kit

Screen {
    Script.type: "InventoryResourcesScreen"

    readonly property var helpers: [
        "GasTicketsNormal", "GasTicketsPremium", "GasTicketsRace", "RepairCarTickets", "DynoTickets",
        "Engines", "PerfectLaunch", "WOFTrickets", "ChampionshipTickets", "CarDiscount",
        "CommonBlueprints", "UncommonBlueprints", "RareBlueprints", "LegendaryBlueprints"
    ].map(type => ({ itemType: type, itemSprite: "Prizes/" + type }))

    viewCategory: "Inventory"
    viewName: "InventoryResources"

    Panel { anchors.fill: parent }
    Grid {
        id: grid
        anchors { fill: parent; margins: 16 }
        rows: 7
        flow: Grid.TopToBottom
        columnSpacing: 24

        Repeater {
            id: holders
            model: 14

            Item {
                Script.type: "InventoryResourcesHolder"

                width: (grid.width - grid.columnSpacing) / 2
                height: grid.height / grid.rows

                Plate { id: holderImage; anchors.fill: parent; cut: 10; color: Theme.alpha(Theme.steel, 0.1) }
                Picture { id: itemIamge; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 62; height: 62 }
                Figure { id: itemText; x: 92; width: infoButton.x - x - 8; height: parent.height; font.pixelSize: 25 }
                InfoButton {
                    id: infoButton
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
