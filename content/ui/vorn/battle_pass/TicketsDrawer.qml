import QtQuick
import Kit

// The pass's tickets for sale.
Item {
    Script.type: "BattlePassTicketsDrawer"

    readonly property Item ticketScroller: list

    ScrollView {
        id: list
        Script.type: "TicketScroller"

        readonly property int poolCount: 6

        anchors.fill: parent
        spacing: Theme.gap
        emptyText: qsTr("No tickets are for sale for this pass.")
        emptyIcon: "ticket"
    }
}
