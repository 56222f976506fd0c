import QtQuick
import Kit
import vorn.widgets

// A task of the battle pass.
TaskRow {
    Script.type: "BattlePassTaskUI"
}
