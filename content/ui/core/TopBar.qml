import QtQuick
import Kit

// The bar along the top of a scene: back button, car and balances. Children join the left row.
View {
    Script.type: "TopBar"

    default property alias leftItems: leftRow.data
    // Stand at the left of the balances.
    property alias rightItems: extrasRow.data
    // Stand at the right of the balances.
    property alias cornerItems: cornerRow.data

    property alias backButton: backItem
    property alias carInfoHolder: card
    property alias carImage: card.carImage
    property alias classBackgroundImage: card.classBackgroundImage
    property alias carNameText: card.carNameText
    property alias carPointText: card.carPointsText
    property alias powerPerToneText: card.powerPerToneText
    property alias carClassText: card.carClassText
    property alias coinsText: coins.amount
    property alias coinsCounting: coins.amount
    property alias braskCoinsText: braskCoins.amount
    property alias braskCoinsCounting: braskCoins.amount

    viewCategory: "Shared"
    viewName: "Top_Bar"
    width: parent ? parent.width : 0
    height: Theme.topBarHeight
    z: Theme.barLayer
    visible: false

    Plate {
        anchors.fill: parent
        color: "#F50B0E14"
        color2: "#E6121826"

        Blocker {}
        Divider { y: parent.height - 1 }
    }
    Row {
        id: leftRow
        x: 16
        y: 8
        spacing: Theme.gap

        BackButton { id: backItem }
        CarStrip { id: card; y: -4 }
    }
    Row {
        anchors { right: parent.right; rightMargin: 16 }
        y: 8

        Row { id: extrasRow }
        Balance { id: coins }
        Balance { id: braskCoins; premium: true }
        Row { id: cornerRow }
    }
}
