import QtQuick
import Kit

// A level's reward as a line of pass tiles.
Item {
    Script.type: "BattlePassRewardDrawer"

    implicitHeight: 72

    Row {
        id: bundleRoot
        anchors.centerIn: parent
        spacing: 8
    }
}
