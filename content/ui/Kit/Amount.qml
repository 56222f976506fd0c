import QtQuick
import Kit

// A sum of money behind its currency's icon. Binds as a ui::Text.
Item {
    id: root

    property bool premium: false
    property real size: 26
    property alias text: figure.text
    property alias textFormat: figure.textFormat
    property alias color: figure.color
    property alias picture: icon.picture
    property alias iconItem: icon
    property alias textItem: figure

    implicitWidth: figure.x + figure.implicitWidth
    implicitHeight: Math.round(size * 1.2)

    Picture {
        id: icon
        width: root.height
        height: root.height
        picture: root.premium ? "Currency/Brask_Coins" : "Currency/Coins"
    }
    Figure {
        id: figure
        x: icon.width + root.size * 0.22
        height: root.height
        font.pixelSize: root.size
        color: root.premium ? Theme.braskCoins : Theme.coins
    }
}
