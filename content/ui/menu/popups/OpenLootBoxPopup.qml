import QtQuick
import Kit
import menu

LootBoxReveal {
    Script.type: "OpenLootBoxPopup"

    viewName: "OpenLootBoxPopup"
}
