import QtQuick
import Kit

// One balance: its icon, the amount and, while it refills, the time to the next refill.
Plate {
    Script.type: "CurrencyItem"

    readonly property Item timer: timerItem

    width: Math.max(150, valueTitle.x + valueTitle.implicitWidth + 18)
    height: 56
    slant: 8
    color: Theme.glassTop
    color2: Theme.glassBottom
    borderColor: Theme.line

    Picture { id: iconImage; x: 12; y: 8; width: 40; height: 40 }
    Figure {
        id: valueTitle
        x: 60
        y: timerItem.visible ? 2 : (parent.height - height) / 2
        height: 36
        font.pixelSize: 30
    }
    Caption {
        id: timerItem
        Script.type: "CurrencyRechargeTimer"

        readonly property Item timerLabel: timerItem

        x: 60; y: 34
        color: Theme.info
        visible: false
    }
}
