import QtQuick
import Kit

EngineSale {
    Script.type: "SellEnginePopup"

    viewName: "SellEnginePopup"
}
