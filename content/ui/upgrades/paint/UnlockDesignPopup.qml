import QtQuick
import Kit
import core

CharacterPopup {
    Script.type: "UnlockDesignPopup"
    viewName: "Unlock_Design"
    title: qsTr("Unlock design")
    cancelText: qsTr("Not now")
    actions: PrimaryButton { id: buyButton; text: qsTr("Unlock") }

    Paragraph { id: infoText; color: Theme.softText; font.pixelSize: 16 }
    PriceTag { id: holderPrice; size: 34 }
}
