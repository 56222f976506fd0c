import QtQuick
import Kit
import core
import "../ui/upgrades/customisation"
import "../ui/upgrades/paint"

// Paint alone, for developers: holeshot --scene PaintCar
CarBooth {
    Script.type: "PaintManager"
    coveredRight: paint.coveredRight

    PaintScreens { id: paint }
    Popup {
        Script.type: "UnlockDesignScreen"
        viewName: "Unlock_Design"
        title: qsTr("Unlock design")
        actions: BuyButton { id: buyButton }

        Paragraph { id: questionText; font.pixelSize: 20 }
    }
}
