import QtQuick
import Kit

// An amount of a currency: its icon and the figure.
Item {
    Script.type: "CurrencySlot"

    implicitWidth: iconImage.width + 8 + valueTitle.implicitWidth
    implicitHeight: 36

    Picture { id: iconImage; y: (parent.height - height) / 2; width: 32; height: 32 }
    Figure { id: valueTitle; x: iconImage.width + 8; height: parent.height; font.pixelSize: 28 }
}
