import QtQuick
import Kit

// The pass's bank: a reward for each level that holds one.
Item {
    Script.type: "BattlePassBankDrawer"

    readonly property Item scroller: list

    ScrollView {
        id: list
        Script.type: "BattlePassBankScroller"

        readonly property int poolCount: 8

        anchors.fill: parent
        spacing: Theme.gap
        emptyText: qsTr("This pass keeps nothing in its bank.")
        emptyIcon: "bank"
    }
}
