import QtQuick
import Kit

// The player's balances at the top right of the lobby, one item for each currency.
Item {
    Script.type: "CurrencyPanel"

    property string displayOption: "ALL"
    property var selectedCurrencies: []
    readonly property Item content: row

    anchors.fill: parent

    Row {
        id: row
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 16 }
        spacing: Theme.gap
        layoutDirection: Qt.RightToLeft
    }
}
