import QtQuick
import Kit

// The balances of the player's clan, read again each time the panel is shown; empty outside a clan.
Item {
    Script.type: "ClanCurrencyPanel"

    property string displayOption: "ALL"
    property var selectedCurrencies: []
    readonly property Item content: row

    implicitWidth: row.width
    implicitHeight: row.height

    Row { id: row; spacing: Theme.gap }
}
