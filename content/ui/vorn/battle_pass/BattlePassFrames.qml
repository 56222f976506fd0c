import QtQuick
import Kit

// The player's battle passes as a column of banners.
Column {
    Script.type: "BattlePassFrameLoader"

    readonly property Item root: this

    spacing: Theme.gap
}
