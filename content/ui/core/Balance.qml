import QtQuick
import Kit

// One of the player's two balances, on its strip of the top bar.
Strip {
    property alias premium: amountItem.premium
    property alias amount: amountItem

    width: Math.max(premium ? 112 : 148, amountItem.width + 40)
    height: Theme.touchSize
    color: Theme.well
    color2: Theme.well

    CountingAmount { id: amountItem; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 24 }
}
