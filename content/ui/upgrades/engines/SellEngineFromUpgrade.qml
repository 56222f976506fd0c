import QtQuick
import Kit

EngineSale {
    Script.type: "SellEngineFromUpgrade"

    viewName: "SellEngineFromUpgradePopup"
    question: qsTr("The engine is sold with all its parts and systems, and the stock engine goes back in.")
}
